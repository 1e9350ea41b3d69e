// The score units and the floating score number.
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BoardPools.h"
#include "game/board/BoardTestSupport.h"
#include "game/level/ScoreEffect.h"
#include "game/level/ScoreManager.h"

namespace {

using game::ScoreType;

TEST(ScoreTable, EveryKindOfCrushHasItsUnit) {
  // In a mix the unit is the sum of its two parts, where a 5x1 counts as 400 instead of its own
  // 200: 2x2 with 3x3 gives 120 + 200 = 320, 3x3 with 5x1 gives 200 + 400 = 600. The end markers
  // None and Max score 0.
  const std::pair<ScoreType, int> units[] = {
      {ScoreType::None, 0},
      {ScoreType::Match3, 60},
      {ScoreType::ChipCrushByItemBlock, 60},
      {ScoreType::MakeItem2x2, 120},
      {ScoreType::MakeItem3x3, 200},
      {ScoreType::MakeItem4x1, 120},
      {ScoreType::MakeItem5x1, 200},
      {ScoreType::CrushItem2x2, 120},
      {ScoreType::CrushItem3x3, 200},
      {ScoreType::CrushItem4x1, 120},
      {ScoreType::CrushItem5x1, 200},
      {ScoreType::MixItem2x2to2x2, 240},
      {ScoreType::MixItem2x2to4x1, 240},
      {ScoreType::MixItem2x2to3x3, 320},
      {ScoreType::MixItem2x2to5x1, 520},
      {ScoreType::MixItem4x1to3x3, 320},
      {ScoreType::MixItem4x1to4x1, 240},
      {ScoreType::MixItem4x1to5x1, 520},
      {ScoreType::MixItem3x3to3x3, 400},
      {ScoreType::MixItem3x3to5x1, 600},
      {ScoreType::MixItem5x1to5x1, 800},
      {ScoreType::RemainMove, 3000},
      {ScoreType::CollectItem, 4000},
      {ScoreType::Max, 0},
  };
  for (auto [type, unit] : units) EXPECT_EQ(game::ScoreManager::GetScoreUnit(type), unit) << static_cast<int>(type);
  // Added per candy on top of a unit: a swap making four in a row scores 120 + 3 * 20 = 180.
  EXPECT_EQ(game::ScoreManager::baseBlockScore, 20);
}

class ScoreEffectTest : public board_test::BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    InstallBoard(100, board_test::FullBoard());
    Build(100);
  }
  // The newest floating number.
  game::ScoreEffect* Show(int score, int colorId) {
    game::ScoreEffect::SetScoreEffect(score, {10, 20, 0}, colorId);
    game::ScoreEffect* last = nullptr;
    // Numbers from earlier calls can still be spawned, so the last match wins; this relies on the
    // pool listing its objects in spawn order. With no number spawned the result is null.
    for (engine::GameObject* go : game::BoardPools::Get(game::BoardPools::kGameEffect)->spawned())
      if (auto* fx = go->getComponent<game::ScoreEffect>()) last = fx;
    return last;
  }
  // The digits shown, most significant first, and the colour of their sprites.
  std::string Digits(game::ScoreEffect* fx, std::string* colour = nullptr) {
    std::string out;
    // The images run from the ones place upward, so each digit goes in at the front: 320 is read
    // as 0, 20, 320.
    for (auto& image : fx->ImageScoresDigit) {
      // Places the score does not fill have no enabled image and must not add a digit.
      if (!image || !image->enabled()) continue;
      const std::string name = image->sprite()->name();  // score_digit_<colour>_<d>
      out.insert(out.begin(), name.back());
      // The prefix takes 12 characters and the ending "_<d>" two: "score_digit_green_6" has 19,
      // leaving the 5 of "green".
      if (colour) *colour = name.substr(12, name.size() - 14);
    }
    return out;
  }
};

TEST_F(ScoreEffectTest, TheNumberShowsTheScoreInTheCandysColour) {
  struct Case {
    int score, colorId;
    const char* digits;
    const char* colour;
    float scale;
  };
  // 1999 and 2000 sit on either side of the step to the larger scale; 1234567 keeps only its last
  // six digits, and colour 6 shows red just as 0 does.
  const Case cases[] = {{60, 3, "60", "green", 1},      {1999, 1, "1999", "orange", 1},
                        {2000, 0, "2000", "red", 1.4f}, {1234567, 6, "234567", "red", 1.4f},
                        {320, 5, "320", "purple", 1},   {8, 4, "8", "blue", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    game::ScoreEffect* fx = Show(c.score, c.colorId);
    ASSERT_NE(fx, nullptr);
    std::string colour;
    EXPECT_EQ(Digits(fx, &colour), c.digits);
    EXPECT_EQ(colour, c.colour);
    EXPECT_FLOAT_EQ(fx->transform().localScale().x, c.scale);
  }
}

TEST_F(ScoreEffectTest, TheNumberRisesAndGoesBackToThePoolAfterItsTime) {
  game::ScoreEffect* fx = Show(120, 2);
  ASSERT_NE(fx, nullptr);
  const float y0 = fx->transform().position().y;
  frames(30);
  EXPECT_GT(fx->transform().position().y, y0 + 30);
  // 65 frames after it appeared the number is back in the pool. fx is still used here, so the pool
  // has to keep the object alive.
  frames(35);
  EXPECT_FALSE(game::BoardPools::Get(game::BoardPools::kGameEffect)->isSpawned(fx->gameObject()));
}

}  // namespace
