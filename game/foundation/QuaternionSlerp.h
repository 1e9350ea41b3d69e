/*
 * Blends two rotations with weights taken from the angle between them, then normalizes the result.
 */
#pragma once
#include <cmath>

#include "engine/core/Math.h"

namespace game {

// Spherical interpolation along the shorter arc between two rotations.
inline engine::Quat QuaternionSlerp(engine::Quat a, engine::Quat b, float t) {
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // A quaternion and its negation are the same rotation; flipping b when the dot is negative picks
  // the shorter arc.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  float wa, wb;
  // For nearly equal inputs sin(theta) nears 0, so linear weights avoid dividing by it.
  if (d > 0.9995f) {
    wa = 1 - t;
    wb = t;
  } else {
    float theta = std::acos(d);
    float s = std::sin(theta);
    wa = std::sin((1 - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  return engine::Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

}  // namespace game
