#pragma once
#include <cmath>

#include "engine/core/Math.h"
#include "game/foundation/ValueTweener.h"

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

// The punch tweens: Self's value swings about `from`, driven by the gap to `to`.
template <class Self>
class PunchTweener : public ValueTweener<Self, engine::Vec3> {
 public:
  engine::Vec3 vecGap;
  engine::Vec3 vecAmplitude;
  float m_fPeriod = 0.3f;
  float m_fSpace = 0;

 protected:
  explicit PunchTweener(engine::Vec3 rest) : ValueTweener<Self, engine::Vec3>(rest) {}

  void OnUpdate(float factor, bool) override {
    TweenPunchStep(this->from, this->to, factor, m_fPeriod, m_fSpace, vecGap, vecAmplitude);
    static_cast<Self&>(*this).setValue(this->from + vecAmplitude);
  }

  static Self* BeginPunch(engine::GameObject* go, float duration, engine::Vec3 target) {
    return UITweener::Begin<Self>(go, duration, [&](Self& t) {
      t.from = t.value();
      t.to = target;
      t.vecGap = target - t.from;
      t.vecAmplitude = {};
    });
  }
};

}  // namespace game
