/*
 * Turns a normalised time into an eased value and translates between curves and their names.
 * evaluate clamps the time and picks a formula; the power, elastic and bounce out forms mirror
 * their in forms or the reverse, and the in-out forms squeeze two mirrored halves into one range.
 * The name functions read one shared table, so a new curve needs both a case in evaluate and a
 * table entry.
 */
#include "engine/anim/Easing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Math.h"

namespace engine {

namespace {

constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;
// Elastic period of the in and out curves, and the longer one of in-out; amplitude 1.
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.45f;
// The in-out back curve stretches its overshoot by this much.
constexpr float kBackInOutStretch = 1.525f;

// Matching is exact and case-sensitive. A curve left out here would still evaluate, but parse
// would not find it and name would answer "Linear".
constexpr std::pair<const char*, Ease> kNames[] = {
    {"Linear", Ease::Linear},         {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},         {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},       {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart}, {"InQuint", Ease::InQuint},       {"OutQuint", Ease::OutQuint},
    {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},         {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},   {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
    {"InOutCirc", Ease::InOutCirc},   {"InElastic", Ease::InElastic},   {"OutElastic", Ease::OutElastic},
    {"InOutElastic", Ease::InOutElastic}, {"InBack", Ease::InBack},     {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},   {"InBounce", Ease::InBounce},     {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
};

float powi(float x, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= x;
  return r;
}

// In, out and in-out forms of t^n.
float inPow(float t, int n) { return powi(t, n); }
// The in curve turned by half a turn: t = 0.25 with n = 2 gives 1 - 0.75 * 0.75 = 0.4375.
float outPow(float t, int n) { return 1 - powi(1 - t, n); }
// Both halves meet at 0.5. With n = 2, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125 and t = 0.75 gives 1 -
// 0.125 = 0.875.
float inOutPow(float t, int n) {
  return t < 0.5f ? powi(2 * t, n) / 2 : 1 - powi(2 - 2 * t, n) / 2;
}

}  // namespace

// Four arcs of one parabola. k is d squared, so the first arc reaches exactly 1 at t = 1 / d; each
// later branch moves t to the centre of its arc and lifts the low point, to 0.75, 0.9375 and
// 0.984375.
float Easing::outBounce(float t) {
  constexpr float k = 7.5625f, d = 2.75f;
  if (t < 1 / d) return k * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}

// The ends are pinned because the formula leaves a small remainder at t = 0. The shift s is a
// quarter period, which puts the sine at -1 when u = 0, so the curve arrives at 1.
float Easing::inElastic(float t, float period) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  float s = period / 4;
  float u = t - 1;
  return -(std::pow(2.0f, 10 * u) * std::sin((u - s) * kTwoPi / period));
}

// Time outside 0 to 1 is clamped, but the result may leave that range: the back and elastic curves
// overshoot by design.
float Easing::evaluate(Ease ease, float t, float overshoot) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float s = overshoot;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return inPow(t, 2);
    case Ease::OutQuad: return outPow(t, 2);
    case Ease::InOutQuad: return inOutPow(t, 2);
    case Ease::InCubic: return inPow(t, 3);
    case Ease::OutCubic: return outPow(t, 3);
    case Ease::InOutCubic: return inOutPow(t, 3);
    case Ease::InQuart: return inPow(t, 4);
    case Ease::OutQuart: return outPow(t, 4);
    case Ease::InOutQuart: return inOutPow(t, 4);
    case Ease::InQuint: return inPow(t, 5);
    case Ease::OutQuint: return outPow(t, 5);
    case Ease::InOutQuint: return inOutPow(t, 5);
    // Without the test the curve would start at 2^-10, about 0.001, instead of 0.
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1) / 2;
    case Ease::InElastic: return inElastic(t, kElasticPeriod);
    case Ease::OutElastic: return 1 - inElastic(1 - t, kElasticPeriod);
    case Ease::InOutElastic:
      return t < 0.5f ? inElastic(2 * t, kElasticInOutPeriod) / 2 : 1 - inElastic(2 - 2 * t, kElasticInOutPeriod) / 2;
    // Dips below zero first: with the default overshoot, t = 0.5 gives about -0.088.
    case Ease::InBack: return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
      float s2 = s * kBackInOutStretch;
      float u = 2 * t;
      if (u < 1) return u * u * ((s2 + 1) * u - s2) / 2;
      // Moves the second half to -1..0, so that u = 0 at the end and the result is exactly 1.
      u -= 2;
      return (u * u * ((s2 + 1) * u + s2) + 2) / 2;
    }
    case Ease::InBounce: return 1 - outBounce(1 - t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
  }
  return t;
}

std::optional<Ease> Easing::parse(std::string_view name) {
  for (auto& [n, e] : kNames)
    if (name == n) return e;
  return std::nullopt;
}

std::span<const std::pair<const char*, Ease>> Easing::names() { return kNames; }

const char* Easing::name(Ease ease) {
  for (auto& [n, e] : kNames)
    if (e == ease) return n;
  return "Linear";
}

}  // namespace engine
