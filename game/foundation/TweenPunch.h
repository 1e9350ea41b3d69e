#pragma once
#include <cmath>

#include "engine/core/Math.h"

namespace game {

// The damped swing of the punch tweens: 0 at both ends, decaying from amplitude a.
inline float TweenPunchAmplitude(float a, float f, float period, float space) {
  if (f == 0 || f == 1) return 0;
  constexpr float kTwoPi = 6.28318530717958647692f;
  return std::pow(2.0f, -10.0f * f) * a * std::sin((f - space) * kTwoPi / period);
}

// Per axis: a positive end swings by the gap, a negative one swings the other way, 0 keeps the last swing.
inline void TweenPunchStep(engine::Vec3 from, engine::Vec3 to, float f, float period, float space, engine::Vec3& gap,
                           engine::Vec3& amplitude) {
  gap = to - from;
  auto axis = [&](float toA, float gapA, float& ampA) {
    if (toA > 0)
      ampA = TweenPunchAmplitude(gapA, f, period, space);
    else if (toA < 0)
      ampA = -TweenPunchAmplitude(std::fabs(gapA), f, period, space);
  };
  axis(to.x, gap.x, amplitude.x);
  axis(to.y, gap.y, amplitude.y);
  axis(to.z, gap.z, amplitude.z);
}

}  // namespace game
