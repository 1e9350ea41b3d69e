/*
 * Tests a world point against a scaled circle, edge included: radius 0.5 with scale (2, -3)
 * reaches 0.5 * 3 = 1.5.
 */
#include "engine/input/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

bool CircleCollider2D::overlapPoint(Vec2 world) const {
  Vec3 centre = transform().transformPoint(Vec3(offset()));
  Vec3 s = transform().lossyScale();
  float r = radius_ * std::max(std::fabs(s.x), std::fabs(s.y));
  return Vec2::distance(world, centre.xy()) <= r;
}

}  // namespace engine
