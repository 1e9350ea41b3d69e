// A chip's tap and hint reactions and the tutorial highlight, all keyed to the board's events.
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BoardTestSupport.h"

namespace {

using board_test::BoardTest;

// Puts a full board at rest before each test, so taps and hints start on settled chips. The tests
// talk to a chip directly and then read the shared game manager: a hint is handed the current
// eventCount and runs until EventCounter moves that number on, while a tap moves it itself. Time
// advances only through frames, at 0.02 s a frame.
class ChipReactionsTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    InstallBoard(20, board_test::FullBoard());
    Build(20);
    RunUntilIdle();
  }
};

TEST_F(ChipReactionsTest, ATapCountsAnEventAndRepeatsAtMostEveryHalfSecond) {
  game::Chip* c = chip(3, 3);
  const int events = gm().eventCount, order = gm().shuffleOrder;
  // Both taps fall in the same frame, well inside the half second, so the pair moves eventCount
  // and shuffleOrder by one, not two.
  c->OnClick();
  c->OnClick();
  EXPECT_EQ(gm().eventCount, events + 1);
  EXPECT_EQ(gm().shuffleOrder, order + 1) << "a tap alone starts no dead-board check";
  frames(1);
  EXPECT_EQ(c->aniController->currentState(0).name, "Click");
  // With the frame before it this makes 26 frames, or 0.52 s since the first tap, just past the
  // half second in which a repeat is ignored.
  frames(25);
  c->OnClick();
  EXPECT_EQ(gm().eventCount, events + 2);
}

TEST_F(ChipReactionsTest, ANudgeHintHoldsTheDropsUntilTheNextBoardEvent) {
  game::Chip* c = chip(4, 4);
  // Kept in local space to detect the nudge; the check after the fall compares world positions,
  // because there the chip is measured against its slot.
  const engine::Vec3 home = c->transform().localPosition();
  c->CloseToYou(gm().eventCount, {1, 0, 0});
  // The lock is taken inside CloseToYou itself, before any frame has run.
  EXPECT_TRUE(gm().isLockDrop);
  frames(25);
  EXPECT_NE(c->transform().localPosition(), home);
  gm().EventCounter();
  // The hint needs a frame to see that eventCount has moved on; only then does it release the
  // lock.
  frames(1);
  EXPECT_FALSE(gm().isLockDrop);
  RunUntilIdle();
  EXPECT_EQ(c->transform().position(), slot(4, 4)->transform().position()) << "the fall brings it home";
  EXPECT_EQ(c->transform().localScale(), game::Chip::baseScale);
}

// The hint's routine dies with its chip, before any board event could end it.
TEST_F(ChipReactionsTest, ANudgeHintGivesTheDropsBackWhenItsChipGoes) {
  // Each way of removing the chip leaves eventCount alone, so the lock can be released only by the
  // chip's own leaving.
  struct Case {
    const char* how;
    std::function<void(game::Chip*)> remove;
  };
  const Case cases[] = {
      {"back to the pool", [](game::Chip* c) { c->HideChip(false); }},
      {"destroyed", [](game::Chip* c) { engine::destroyImmediate(c->gameObject()); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.how);
    // Fetched anew in each round: the earlier chip has gone and the refill has put another one in
    // (4, 4).
    game::Chip* c = chip(4, 4);
    c->CloseToYou(gm().eventCount, {1, 0, 0});
    frames(3);
    ASSERT_TRUE(gm().isLockDrop);
    k.remove(c);
    frames(1);
    EXPECT_FALSE(gm().isLockDrop);
    // The refill depends on the lock being gone, since a generator makes nothing while isLockDrop
    // is set. The next case also needs (4, 4) filled again.
    RunUntilIdle();
    ExpectSettled();
  }
}

TEST_F(ChipReactionsTest, HintsEndWithTheEventTheyWereStartedIn) {
  game::Chip* c = chip(2, 2);
  const engine::Vec3 scale = c->transform().localScale();
  // Both hints start in the same event and run together, so one EventCounter call has to end both
  // and restore the flag, the scale and the rotation.
  c->LookAtMe(gm().eventCount);
  c->Flashing(gm().eventCount);
  frames(5);
  EXPECT_TRUE(c->aniController->getBool("isHint"));
  EXPECT_NE(c->transform().localScale(), scale);
  gm().EventCounter();
  frames(2);
  EXPECT_FALSE(c->aniController->getBool("isHint"));
  EXPECT_EQ(c->transform().localScale(), scale);
  EXPECT_EQ(c->transform().localEulerAngles().z, 0);
}

TEST_F(BoardTest, TheTutorialPairIsFramedAndTheHighlightGoesWithTheFirstMove) {
  LoadFixture();
  Build(3);  // tutorial cells (4, 4) and (4, 5): a column pair
  EXPECT_TRUE(board().enabledTutorialOutlineEffect);
  EXPECT_EQ(board().objTutorialEffects.size(), 6u);
  ASSERT_TRUE(board().objTutorialGuideCursor);
  // The start of a turn clears the highlight by itself; no chip has to be swapped or crushed for
  // it.
  gm().TurnStart();
  EXPECT_FALSE(board().enabledTutorialOutlineEffect);
  EXPECT_TRUE(board().objTutorialEffects.empty());
}

TEST_F(BoardTest, TutorialCellsThatAreNotNeighboursShowNothing) {
  InstallBoard(21, board_test::FullBoard());
  // The cells (2, 2) and (3, 3) differ by one on both axes, so they touch only at a corner and do
  // not form a pair.
  Build(21, [](game::MapBoardData& b) {
    b.tutorial1X = 2;
    b.tutorial1Y = 2;
    b.tutorial2X = 3;
    b.tutorial2Y = 3;
  });
  EXPECT_FALSE(board().enabledTutorialOutlineEffect);
  EXPECT_TRUE(board().objTutorialEffects.empty());
}

TEST_F(BoardTest, JellyIsPaintedOnceAndCountedForTheGoal) {
  InstallBoard(22, board_test::FullBoard(), "", game::GoalTarget::Jelly);
  Build(22);
  RunUntilIdle();
  const size_t jelly = static_cast<size_t>(game::CollectBlockType::Jelly);
  // The goal is set by hand to three jellies, in both the count and its pre-value. The crushes
  // below take it 3, 2, 2, 2, 1, 0: the repeat on (5, 5) and the crush at (6, 5) without paint
  // take nothing.
  gm().countOfEachTargetCount[jelly] = 3;
  gm().countOfEachTargetCountPreValue[jelly] = 3;
  gm().isCollectMode = true;
  // The ninth argument is the one that paints; the crush at (6, 5) passes false there and leaves
  // its cell bare.
  board().SlotCrush(5, 5, false, game::ScoreType::Match3, true, 0, -1, game::Side::Null, true, -1);
  EXPECT_TRUE(slot(5, 5)->IsPaintedJelly);
  EXPECT_EQ(gm().countOfEachTargetCount[jelly], 2);
  EXPECT_EQ(gm().countOfEachTargetCountPreValue[jelly], 2) << "no flight: the pre-value counts at once";
  RunUntilIdle();
  board().SlotCrush(5, 5, false, game::ScoreType::Match3, true, 0, -1, game::Side::Null, true, -1);
  EXPECT_EQ(gm().countOfEachTargetCount[jelly], 2) << "a painted cell counts once";
  board().SlotCrush(6, 5, false, game::ScoreType::Match3, true, 0, -1, game::Side::Null, false, -1);
  EXPECT_FALSE(slot(6, 5)->IsPaintedJelly) << "only crushes that paint do";
  board().SlotCrush(4, 5, false, game::ScoreType::Match3, true, 0, -1, game::Side::Null, true, -1);
  board().SlotCrush(3, 5, false, game::ScoreType::Match3, true, 0, -1, game::Side::Null, true, -1);
  EXPECT_TRUE(gm().GoalsMet(true)) << "the last painted jelly closes input";
  // 80 frames are 1.6 s, enough to pass the delay of 1.4 s.
  frames(80);
  ASSERT_TRUE(slot(5, 5)->JellyLayer);
  EXPECT_TRUE(slot(5, 5)->JellyLayer->gameObject()->activeSelf()) << "the layer shows after 1.4 s";
}

}  // namespace
