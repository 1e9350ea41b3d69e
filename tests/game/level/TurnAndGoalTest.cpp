// Turns and goals on seeded levels: the five-moves text before a move's end, goal pieces flying to
// their icons and counting there, the win that waits for the last flight, the two kinds of loss, a
// made special counting for its goal, a piece brought down, and the gift rainbow bomb.
#include <gtest/gtest.h>

#include "game/lobby/PlayerDataManager.h"
#include "game/level/LevelPlayTestSupport.h"
#include "game/level/ScoreManager.h"

namespace {

using game::CollectBlockType;
using game::Side;
using level_test::LevelPlayTest;
using level_test::PatternBoard;

// Row 3: blue blue . and a blue above the gap: (3, 4) swiped down makes three blue in a row.
const testing_support::BoardCells kThreeBlue = {{{1, 3}, "N5"}, {{2, 3}, "N5"}, {{3, 4}, "N5"}};

class TurnAndGoalTest : public LevelPlayTest {
 protected:
  void Play(const testing_support::BoardCells& cells, const std::string& collect, int moves,
            std::array<int, 3> stars = {1000, 3000, 5000}) {
    InstallLevel(75, PatternBoard(WithSpareMove(cells)), collect, moves, level_test::kPatternRefill,
                 game::GoalTarget::Score, stars);
    StartLevel(75);
    ASSERT_TRUE(RunUntilTakesInput());
  }
  int Goal(CollectBlockType t) { return gm().countOfEachTargetCount[static_cast<size_t>(t)]; }
  int PreValue(CollectBlockType t) { return gm().countOfEachTargetCountPreValue[static_cast<size_t>(t)]; }
  // Seconds from a swipe until the move's result has settled.
  double SecondsToTurnEnd() {
    const double start = engine::Time::timeAsDouble();
    SwipeToward(3, 4, Side::Bottom);
    while (!gm().isTurnResultEnd || !gm().CanIWait()) frames(1);
    return engine::Time::timeAsDouble() - start;
  }
};

TEST_F(TurnAndGoalTest, TheMoveThatLeavesFiveMovesShowsItsTextBeforeTheTurnEnds) {
  Play(kThreeBlue, "N5:10", 7);
  const double leavesSix = SecondsToTurnEnd();
  Play(kThreeBlue, "N5:10", 6);
  const double leavesFive = SecondsToTurnEnd();
  EXPECT_EQ(gm().moveCount, 5);
  EXPECT_NEAR(leavesFive - leavesSix, 0.9, 0.1) << "the text holds the board for its 0.9 s";
}

TEST_F(TurnAndGoalTest, CollectedCandiesCountWhenTheyArriveAndTheLastFlightWinsTheLevel) {
  // One move for three blue candies: the level is won although the moves are gone before they land.
  Play(kThreeBlue, "N5:3", 1);
  SwipeToward(3, 4, Side::Bottom);
  int frame = 0;
  while (PreValue(CollectBlockType::NormalBlue) > 0 && frame++ < 100) frames(1);
  EXPECT_EQ(PreValue(CollectBlockType::NormalBlue), 0) << "lowered as the pieces start flying";
  EXPECT_EQ(Goal(CollectBlockType::NormalBlue), 3) << "counted only when they arrive";
  EXPECT_GT(gm().throwingCollectItemCount, 0);
  EXPECT_EQ(gm().moveCount, 0);
  ASSERT_TRUE(RunUntilTakesInput());
  EXPECT_TRUE(gm().IsGameWin());
  EXPECT_EQ(Goal(CollectBlockType::NormalBlue), 0);
  EXPECT_EQ(gm().throwingCollectItemCount, 0);
  EXPECT_EQ(gm().score, game::ScoreManager::GetScoreUnit(game::ScoreType::Match3) +
                            3 * game::ScoreManager::GetScoreUnit(game::ScoreType::CollectItem));
}

TEST_F(TurnAndGoalTest, OutOfMovesTheLevelIsLostWithOrWithoutItsFirstStar) {
  struct Case {
    int firstStar;
    game::GameFailResultReason reason;
  };
  for (const Case c : {Case{1000, game::GameFailResultReason::ScoreNoStar},
                       Case{10, game::GameFailResultReason::MissionFailed}}) {
    SCOPED_TRACE(c.firstStar);
    Play(kThreeBlue, "N6:10", 1, {c.firstStar, 3000, 5000});
    SwipeToward(3, 4, Side::Bottom);
    ASSERT_TRUE(RunUntilTakesInput());
    Wait(0.5);
    EXPECT_TRUE(gm().isGameResult);
    EXPECT_FALSE(gm().IsGameWin());
    EXPECT_EQ(gm().failReason, c.reason);
    EXPECT_TRUE(gm().waitContinue) << "the loop waits for the continue offer";
  }
}

TEST_F(TurnAndGoalTest, ALevelWithoutGoalsIsNeverWon) {
  Play(kThreeBlue, "", 1);
  SwipeToward(3, 4, Side::Bottom);
  ASSERT_TRUE(RunUntilTakesInput());
  Wait(0.5);
  EXPECT_TRUE(gm().isGameResult);
  EXPECT_FALSE(gm().IsGameWin());
}

TEST_F(TurnAndGoalTest, AMadeSpecialCountsForItsGoal) {
  // Four blue in a column: a horizontal line bomb, the goal "make one".
  Play({{{4, 0}, "N5"}, {{4, 1}, "N5"}, {{4, 3}, "N5"}, {{5, 2}, "N5"}}, "N0H:1", 10);
  SwipeToward(5, 2, Side::Left);
  ASSERT_TRUE(RunUntilTakesInput());
  EXPECT_EQ(Goal(CollectBlockType::MakeHBomb), 0);
  EXPECT_TRUE(gm().IsGameWin());
}

TEST_F(TurnAndGoalTest, APieceRestingOnAnExitIsBroughtDown) {
  testing_support::BoardCells cells = WithSpareMove({{{4, 0}, "N0D:BDE"}});
  InstallLevel(76, PatternBoard(cells), "N0D:1", 10, level_test::kPatternRefill, game::GoalTarget::BringDown);
  StartLevel(76);
  int frame = 0;
  while (gm().targetBringDownRemainCount == 1 && frame++ < 200) frames(1);
  EXPECT_EQ(gm().targetBringDownRemainCount, 0) << "its collection began";
  ASSERT_TRUE(RunUntilTakesInput());
  EXPECT_TRUE(gm().IsGameWin());
  EXPECT_EQ(Goal(CollectBlockType::BringDown), 0);
}

TEST_F(TurnAndGoalTest, TenFailuresInARowBringARainbowBombOntoTheBoard) {
  struct Case {
    int failures;
    int rainbows;
  };
  for (const Case c : {Case{9, 0}, Case{10, 1}, Case{11, 0}}) {
    SCOPED_TRACE(c.failures);
    game::PlayerDataManager::Instance()->lastLevelStreakFailCount = c.failures;
    Play({}, "N5:10", 10);
    Wait(1.5);
    int rainbows = 0;
    for (game::Slot* s : board().AllSlots())
      if (game::Chip* ch = s->GetChip(); ch && ch->chipType == game::ChipType::RainbowBomb) ++rainbows;
    EXPECT_EQ(rainbows, c.rainbows);
  }
}

}  // namespace
