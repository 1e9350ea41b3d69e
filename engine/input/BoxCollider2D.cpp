#include "engine/input/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

bool BoxCollider2D::overlapPoint(Vec2 world) const {
  // In local space rotation and any scale are undone at once.
  Vec3 local = transform().inverseTransformPoint({world.x, world.y, transform().position().z});
  return std::fabs(local.x - offset().x) <= size_.x * 0.5f && std::fabs(local.y - offset().y) <= size_.y * 0.5f;
}

}  // namespace engine
