// A move from the swipe to its end on seeded boards: the match it makes, the special candy on the
// cell of the chip that moved, the score, the refill, and a swap that makes nothing going back.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/level/ScoreManager.h"
#include "game/level/LevelPlayTestSupport.h"

namespace {

using game::ChipType;
using game::Side;
using level_test::LevelPlayTest;
using level_test::PatternBoard;

using level_test::kBlue;
// A refill of purple (index 5) alone lines up with nothing on the pattern while it refills columns
// apart.
const char* kPurpleRefill = "0,0,0,0,0,100";

class SwapAndMatchTest : public LevelPlayTest {
 protected:
  void Play(const testing_support::BoardCells& cells, const char* refill = level_test::kPatternRefill) {
    PlayPattern(cells, refill);
  }
};

TEST_F(SwapAndMatchTest, ASwipeMakesItsMatchItsSpecialScoresAndRefills) {
  // Row 0: blue blue . blue, and a blue above the gap: swiping it down makes four in a row.
  Play({{{0, 0}, "N5"}, {{1, 0}, "N5"}, {{3, 0}, "N5"}, {{2, 1}, "N5"}}, kPurpleRefill);
  const int moves = gm().moveCount;
  game::Chip* swiped = chip(2, 1);
  SwipeToward(2, 1, Side::Bottom);
  ExpectSettledAndQuiet();
  EXPECT_EQ(gm().moveCount, moves - 1);
  // Four in a row makes a vertical line bomb, on the cell the swiped chip moved to.
  EXPECT_EQ(At(2, 0), std::pair(ChipType::VBomb, kBlue));
  EXPECT_NE(chip(2, 0), swiped) << "the special is a new piece";
  EXPECT_EQ(gm().score, game::ScoreManager::GetScoreUnit(game::ScoreType::MakeItem4x1) +
                            3 * game::ScoreManager::baseBlockScore);
  // The three other blue cells and the swiped chip's old cell are refilled: each column moved down
  // by one and got one purple at its top.
  for (int x : {0, 1, 3}) {
    EXPECT_EQ(At(x, 8).second, 5) << "column " << x;
    EXPECT_EQ(At(x, 0).second, (x + 2) % 4) << "column " << x << " moved down one";
  }
}

TEST_F(SwapAndMatchTest, EachShapeMakesItsSpecialOnTheSwappedCell) {
  struct Case {
    const char* shape;
    testing_support::BoardCells cells;
    int x, y;
    Side side;
    int tx, ty;
    ChipType made;
  };
  const Case cases[] = {
      {"four in a column: a horizontal line bomb",
       {{{4, 0}, "N5"}, {{4, 1}, "N5"}, {{4, 3}, "N5"}, {{5, 2}, "N5"}}, 5, 2, Side::Left, 4, 2, ChipType::HBomb},
      {"an L of three and three: a bomb",
       {{{2, 0}, "N5"}, {{3, 0}, "N5"}, {{4, 1}, "N5"}, {{4, 2}, "N5"}, {{5, 0}, "N5"}}, 5, 0, Side::Left, 4, 0,
       ChipType::SimpleBomb},
      {"five in a row: a rainbow bomb",
       {{{0, 0}, "N5"}, {{1, 0}, "N5"}, {{3, 0}, "N5"}, {{4, 0}, "N5"}, {{2, 1}, "N5"}}, 2, 1, Side::Bottom, 2, 0,
       ChipType::RainbowBomb},
      {"a T whose bar is five long: a rainbow bomb",
       {{{0, 1}, "N5"}, {{1, 1}, "N5"}, {{3, 1}, "N5"}, {{4, 1}, "N5"}, {{2, 2}, "N5"}, {{2, 3}, "N5"},
        {{2, 0}, "N5"}},
       2, 0, Side::Top, 2, 1, ChipType::RainbowBomb},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Play(c.cells);
    SwipeToward(c.x, c.y, c.side);
    // Where the special appears (it may fall further once the cells below it refill).
    EXPECT_EQ(CellOfFirstMade(c.made), std::pair(c.tx, c.ty));
    ExpectSettledAndQuiet();
  }
}

TEST_F(SwapAndMatchTest, ASwapThatMakesNothingGoesBackAndUsesNoMove) {
  Play({});
  const int moves = gm().moveCount;
  const auto left = At(3, 3), right = At(4, 3);
  SwipeToward(3, 3, Side::Right);
  frames(3);
  EXPECT_FALSE(game::ControlAssistant::BoardTakesInput()) << "the chips are on their way";
  ExpectSettledAndQuiet();
  EXPECT_EQ(At(3, 3), left);
  EXPECT_EQ(At(4, 3), right);
  EXPECT_EQ(gm().moveCount, moves);
  EXPECT_EQ(gm().score, 0);
}

}  // namespace
