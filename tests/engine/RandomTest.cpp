/*
 * Reseeds the shared generator before each sequence and checks that draws and shuffles repeat, and
 * that ranges keep to their bounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"

using engine::Random;

TEST(RandomTest, SameSeedRepeatsTheSameDraws) {
  auto draw = [] {
    std::vector<float> v;
    // Alternates whole-number and float draws, so both overloads have to advance the one generator
    // repeatably.
    for (int i = 0; i < 50; ++i) v.push_back(i % 2 ? Random::range(0.0f, 1.0f) : static_cast<float>(Random::range(0, 9)));
    return v;
  };
  Random::seed(99);
  auto a = draw();
  Random::seed(99);
  EXPECT_EQ(a, draw());
  Random::seed(100);
  EXPECT_NE(a, draw());
}

TEST(RandomTest, IntRangeIsHalfOpenAndFloatRangeIsClosed) {
  Random::seed(1);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
    float f = Random::range(1.5f, 2.5f);
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 2.5f);
  }
  // The five values are -2 to 2: the lower bound is drawn, the upper one is not.
  EXPECT_EQ(seen.size(), 5u);
  // This seed's first draw is the top of [0, 1]; rounding must not carry it past max.
  Random::seed(14784396);
  ASSERT_EQ(Random::value(), 1.0f) << "the seed no longer draws the top first; the case below tests nothing";
  Random::seed(14784396);
  EXPECT_LE(Random::range(-0.7f, 0.1f), 0.1f);
  Random::seed(14784396);
  // With the bounds reversed, the top draw lands on the second bound and must not round below it.
  EXPECT_GE(Random::range(0.1f, -0.7f), -0.7f);
  EXPECT_EQ(Random::range(4, 4), 4);
  EXPECT_EQ(Random::range(5, 2), 5) << "max <= min answers min";
}

TEST(RandomTest, ShuffleIsAPermutationAndFollowsTheSeed) {
  std::vector<int> base(20);
  for (int i = 0; i < 20; ++i) base[i] = i;
  Random::seed(3);
  auto a = base;
  Random::shuffle(a);
  Random::seed(3);
  auto b = base;
  Random::shuffle(b);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, base);
  // Sorting undoes the shuffle, so equality shows that no element was lost or doubled.
  std::sort(a.begin(), a.end());
  EXPECT_EQ(a, base);
}
