// Every curve against the textbook formulas, written here in their own form.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Easing.h"

namespace {

using engine::Ease;
using engine::Easing;

const double kPi = 3.14159265358979323846;
const double c1 = 1.70158;
const double c2 = c1 * 1.525;
// This makes the back curves end on their targets: c3 - c1 is 1, so c3 * x^3 - c1 * x^2 gives 1 at
// x = 1.
const double c3 = c1 + 1;
const double c4 = 2 * kPi / 3;
const double c5 = 2 * kPi / 4.5;

// Four parabolas of the same steepness, chosen by x in units of 1 / d1; shift places a segment's
// lowest point and lift is its height there. Neighbours join at 1: at x = 1 / 2.75 the first gives
// 7.5625 / 7.5625 and the second 0.25 + 0.75. For x = 0.5 the second applies: 7.5625 * (0.5 -
// 0.545455)^2 + 0.75 = 0.765625.
double outBounce(double x) {
  const double n1 = 7.5625, d1 = 2.75;
  if (x < 1 / d1) return n1 * x * x;
  auto part = [&](double shift, double lift) { return n1 * (x - shift / d1) * (x - shift / d1) + lift; };
  if (x < 2 / d1) return part(1.5, 0.75);
  if (x < 2.5 / d1) return part(2.25, 0.9375);
  return part(2.625, 0.984375);
}

struct Curve {
  Ease ease;
  std::function<double(double)> f;
};

// Built on the first call and then shared by the tests; the static lifetime keeps the returned
// reference valid.
const std::vector<Curve>& curves() {
  static const std::vector<Curve> all = {
      {Ease::Linear, [](double x) { return x; }},
      {Ease::InSine, [](double x) { return 1 - std::cos(x * kPi / 2); }},
      {Ease::OutSine, [](double x) { return std::sin(x * kPi / 2); }},
      {Ease::InOutSine, [](double x) { return -(std::cos(kPi * x) - 1) / 2; }},
      {Ease::InQuad, [](double x) { return x * x; }},
      {Ease::OutQuad, [](double x) { return 1 - (1 - x) * (1 - x); }},
      {Ease::InOutQuad, [](double x) { return x < 0.5 ? 2 * x * x : 1 - std::pow(-2 * x + 2, 2) / 2; }},
      {Ease::InCubic, [](double x) { return x * x * x; }},
      {Ease::OutCubic, [](double x) { return 1 - std::pow(1 - x, 3); }},
      {Ease::InOutCubic, [](double x) { return x < 0.5 ? 4 * x * x * x : 1 - std::pow(-2 * x + 2, 3) / 2; }},
      {Ease::InQuart, [](double x) { return std::pow(x, 4); }},
      {Ease::OutQuart, [](double x) { return 1 - std::pow(1 - x, 4); }},
      {Ease::InOutQuart, [](double x) { return x < 0.5 ? 8 * std::pow(x, 4) : 1 - std::pow(-2 * x + 2, 4) / 2; }},
      {Ease::InQuint, [](double x) { return std::pow(x, 5); }},
      {Ease::OutQuint, [](double x) { return 1 - std::pow(1 - x, 5); }},
      {Ease::InOutQuint, [](double x) { return x < 0.5 ? 16 * std::pow(x, 5) : 1 - std::pow(-2 * x + 2, 5) / 2; }},
      {Ease::InExpo, [](double x) { return x == 0 ? 0 : std::pow(2, 10 * x - 10); }},
      {Ease::OutExpo, [](double x) { return x == 1 ? 1 : 1 - std::pow(2, -10 * x); }},
      {Ease::InOutExpo,
       [](double x) {
         // The powers of two come close to the ends but miss them: at x = 0 the formula would give
         // 2^-10 / 2 = 0.000488, far more than the 2e-5 the comparison allows.
         if (x == 0 || x == 1) return x;
         return x < 0.5 ? std::pow(2, 20 * x - 10) / 2 : (2 - std::pow(2, -20 * x + 10)) / 2;
       }},
      {Ease::InCirc, [](double x) { return 1 - std::sqrt(1 - x * x); }},
      {Ease::OutCirc, [](double x) { return std::sqrt(1 - std::pow(x - 1, 2)); }},
      {Ease::InOutCirc,
       [](double x) {
         // The branch also keeps the root real: past 0.5, 2 * x exceeds 1 and the first form would
         // take the root of a negative number.
         return x < 0.5 ? (1 - std::sqrt(1 - std::pow(2 * x, 2))) / 2
                        : (std::sqrt(1 - std::pow(-2 * x + 2, 2)) + 1) / 2;
       }},
      {Ease::InElastic,
       [](double x) {
         if (x == 0 || x == 1) return x;
         return -std::pow(2, 10 * x - 10) * std::sin((x * 10 - 10.75) * c4);
       }},
      {Ease::OutElastic,
       [](double x) {
         // At x = 1 the swing has not quite died out: 2^-10 * 0.5 would leave 1.000488, so the
         // ends are returned directly.
         if (x == 0 || x == 1) return x;
         return std::pow(2, -10 * x) * std::sin((x * 10 - 0.75) * c4) + 1;
       }},
      {Ease::InOutElastic,
       [](double x) {
         if (x == 0 || x == 1) return x;
         return x < 0.5 ? -(std::pow(2, 20 * x - 10) * std::sin((20 * x - 11.125) * c5)) / 2
                        : (std::pow(2, -20 * x + 10) * std::sin((20 * x - 11.125) * c5)) / 2 + 1;
       }},
      {Ease::InBack, [](double x) { return c3 * x * x * x - c1 * x * x; }},
      {Ease::OutBack, [](double x) { return 1 + c3 * std::pow(x - 1, 3) + c1 * std::pow(x - 1, 2); }},
      {Ease::InOutBack,
       [](double x) {
         return x < 0.5 ? (std::pow(2 * x, 2) * ((c2 + 1) * 2 * x - c2)) / 2
                        : (std::pow(2 * x - 2, 2) * ((c2 + 1) * (x * 2 - 2) + c2) + 2) / 2;
       }},
      {Ease::InBounce, [](double x) { return 1 - outBounce(1 - x); }},
      {Ease::OutBounce, [](double x) { return outBounce(x); }},
      {Ease::InOutBounce,
       [](double x) { return x < 0.5 ? (1 - outBounce(1 - 2 * x)) / 2 : (1 + outBounce(2 * x - 1)) / 2; }},
  };
  return all;
}

TEST(Easing, EveryCurveMatchesItsFormulaAtFixedPoints) {
  const double points[] = {0, 0.05, 0.1, 0.2, 0.25, 1.0 / 3, 0.4, 0.5, 0.6, 2.0 / 3, 0.75, 0.8, 0.9, 0.95, 1};
  // The loops below see just the curves in the table, so a lost row would pass unnoticed without
  // this count. 31 is Linear plus In, Out and InOut of ten families.
  ASSERT_EQ(curves().size(), 31u) << "every curve of the enumeration is in the table";
  for (const Curve& c : curves())
    for (double x : points)
      EXPECT_NEAR(Easing::evaluate(c.ease, static_cast<float>(x)), c.f(x), 2e-5)
          << Easing::name(c.ease) << " at " << x;
}

// The results are literals, so a mistake made both in the table and in the engine still shows.
// OutBack at 0.5 is 1 - 2.70158 * 0.125 + 1.70158 * 0.25 = 1.0876975.
TEST(Easing, KnownValuesOfTheCurvesTheGameUses) {
  struct Case {
    Ease ease;
    float t;
    double want;
  };
  const Case cases[] = {
      {Ease::OutBack, 0.5f, 1.0876975},   // overshoots past the end
      {Ease::OutBounce, 0.5f, 0.765625},  // second bounce segment
      {Ease::OutBounce, 0.9f, 0.988125},
      {Ease::InOutCubic, 0.25f, 0.0625},
      {Ease::OutQuad, 0.5f, 0.75},
      {Ease::OutCirc, 0.5f, 0.8660254},
  };
  for (const Case& c : cases) EXPECT_NEAR(Easing::evaluate(c.ease, c.t), c.want, 1e-5) << Easing::name(c.ease);
}

TEST(Easing, OutBackPeaksAboveOneAndTakesItsOvershoot) {
  float peak = 0;
  // The formula peaks near 0.58, between the fixed points used above, so the curve is sampled in
  // steps of a thousandth.
  for (int i = 0; i <= 1000; ++i) peak = std::max(peak, Easing::evaluate(Ease::OutBack, i / 1000.0f));
  EXPECT_NEAR(peak, 1.0998, 1e-3);
  // No overshoot makes it a cubic that never passes 1.
  EXPECT_NEAR(Easing::evaluate(Ease::OutBack, 0.5f, 0), 0.875, 1e-6);
}

TEST(Easing, EndsAreExactAndInputIsClamped) {
  for (const Curve& c : curves()) {
    EXPECT_NEAR(Easing::evaluate(c.ease, 0), 0, 1e-6) << Easing::name(c.ease);
    EXPECT_NEAR(Easing::evaluate(c.ease, 1), 1, 1e-6) << Easing::name(c.ease);
    // Clamped input must give the very same float as the end itself, hence no tolerance.
    // Unclamped, InQuad would return 0.25 here.
    EXPECT_EQ(Easing::evaluate(c.ease, -0.5f), Easing::evaluate(c.ease, 0));
    EXPECT_EQ(Easing::evaluate(c.ease, 1.5f), Easing::evaluate(c.ease, 1));
  }
}

TEST(Easing, NamesRoundTrip) {
  // This also proves the names distinct: if two curves shared one, parse() could return just one
  // of them.
  for (const Curve& c : curves()) EXPECT_EQ(Easing::parse(Easing::name(c.ease)), c.ease);
  EXPECT_FALSE(Easing::parse("outback").has_value());
  EXPECT_FALSE(Easing::parse("").has_value());
}

}  // namespace
