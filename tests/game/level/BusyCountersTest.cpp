// The board contract on the level controller's side: the predicates over the busy counters, the
// holds pieces take on them, Reset, and the start and end of a turn.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/board/BoardPools.h"
#include "game/board/BoardTestSupport.h"
#include "game/foundation/GlobalSetting.h"
#include "game/level/BusyHold.h"
#include "game/level/GameMain.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

// Runs a GameMain without any board, so its counters change only through the test itself or a
// BusyHold.
class CountersTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    // The base sets up the engine first, which the object created next lives in.
    EngineFixture::SetUp();
    gm = engine::GameObject::create("GameMain")->addComponent<game::GameMain>();
  }
  game::GameMain* gm = nullptr;
};

// Filled by position: the state's name, six counters, three flags, then the six expected answers
// in the order of the predicates listed below.
struct Row {
  const char* state;
  int animate, matching, gravity, rolling, milk, moveFlyIn;
  bool turnEnded, lockDrop, justGenerated;
  // CanIAnimate, CanIMatch, CanINextTurn, CanIShuffle, CanIGravity, CanIWait
  bool animateOk, matchOk, nextTurnOk, shuffleOk, gravityOk, waitOk;
};

TEST_F(CountersTest, PredicatesAnswerByTheCountersAndFlags) {
  // Each action ignores its own kind: swaps may overlap swaps and bursts may overlap bursts. A
  // lone swap stops gravity, but once chips are falling (animate 1, gravity 2) they may go on.
  // CanIWait is false for any raised counter and pays no heed to the three flags.
  const Row rows[] = {
      {"quiet", 0, 0, 0, 0, 0, 0, true, false, false, true, true, true, true, true, true},
      {"a chip falls", 0, 0, 1, 0, 0, 0, true, false, false, false, false, false, false, true, false},
      {"a swap animates", 1, 0, 0, 0, 0, 0, true, false, false, true, false, false, false, false, false},
      {"a swap animates while chips fall", 1, 0, 2, 0, 0, 0, true, false, false, false, false, false, false, true,
       false},
      {"a candy bursts", 0, 1, 0, 0, 0, 0, true, false, false, false, true, false, false, true, false},
      {"a candy rolls", 0, 0, 0, 1, 0, 0, true, false, false, false, false, false, false, true, false},
      {"milk flows", 0, 0, 0, 0, 1, 0, true, false, false, true, true, true, false, true, false},
      {"moves fly in", 0, 0, 0, 0, 0, 1, true, false, false, true, true, true, true, true, false},
      {"a move's result is pending", 0, 0, 0, 0, 0, 0, false, false, false, true, true, false, false, true, true},
      {"drops are locked", 0, 0, 0, 0, 0, 0, true, true, false, true, true, true, false, false, true},
      {"a generator just dropped", 0, 0, 0, 0, 0, 0, true, false, true, true, true, true, false, true, true},
  };
  // Every counter and flag is written for each row, so nothing carries over from the row before.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.state);
    gm->animate = r.animate;
    gm->matching = r.matching;
    gm->gravity = r.gravity;
    gm->rolling = r.rolling;
    gm->fillingMilkEffectCount = r.milk;
    gm->throwingMoveEffectCount = r.moveFlyIn;
    gm->isTurnResultEnd = r.turnEnded;
    gm->isLockDrop = r.lockDrop;
    gm->isJustGenerateChip = r.justGenerated;
    EXPECT_EQ(gm->CanIAnimate(), r.animateOk);
    EXPECT_EQ(gm->CanIMatch(), r.matchOk);
    EXPECT_EQ(gm->CanINextTurn(), r.nextTurnOk);
    EXPECT_EQ(gm->CanIShuffle(), r.shuffleOk);
    EXPECT_EQ(gm->CanIGravity(), r.gravityOk);
    EXPECT_EQ(gm->CanIWait(), r.waitOk);
  }
}

TEST_F(CountersTest, AHoldIsTakenOnceAndGivenBackOnce) {
  game::BusyHold hold;
  hold.Raise(&game::GameMain::matching);
  // A hold keeps at most one claim, so the second Raise leaves the counter at 1 and a single Lower
  // is enough to clear it.
  hold.Raise(&game::GameMain::matching);
  EXPECT_EQ(gm->matching, 1);
  EXPECT_TRUE(hold.Lower());
  EXPECT_FALSE(hold.Lower());
  EXPECT_EQ(gm->matching, 0);
}

TEST_F(CountersTest, HoldsFromBeforeAResetAreNotGivenBackAfterIt) {
  game::BusyHold old;
  old.Raise(&game::GameMain::gravity);
  game::GameMain::Reset();
  EXPECT_EQ(gm->gravity, 0);
  game::BusyHold fresh;
  fresh.Raise(&game::GameMain::gravity);
  // The hold remembers which level start it was taken in. Without that, this call would take the
  // counter from 1 to 0 while the fresh hold's piece is still falling.
  old.Lower();
  EXPECT_EQ(gm->gravity, 1) << "the old level's piece must not release the new level's hold";
  fresh.Lower();
  EXPECT_EQ(gm->gravity, 0);
}

TEST_F(CountersTest, CountersNeverGoBelowZero) {
  game::BusyHold hold;
  hold.Raise(&game::GameMain::animate);
  gm->animate = 0;  // cleared by someone else meanwhile
  // The hold still believes it has a claim, but the counter is already 0 and must not become -1,
  // or the next Raise would bring it only to 0 and the board would look idle.
  hold.Lower();
  EXPECT_EQ(gm->animate, 0);
}

TEST_F(CountersTest, AHoldStillHeldWhenItsOwnerGoesIsGivenBack) {
  {
    // The inner scope ends the hold's life without a Lower, so its destructor has to give the
    // claim back.
    game::BusyHold hold;
    hold.Raise(&game::GameMain::rolling);
    EXPECT_EQ(gm->rolling, 1);
  }
  EXPECT_EQ(gm->rolling, 0);
}

TEST_F(CountersTest, ResetClearsTheLevelState) {
  gm->animate = gm->matching = gm->gravity = gm->rolling = 3;
  gm->eventCount = gm->lastMovementId = gm->swapEvent = 7;
  gm->score = 500;
  gm->isTurnResultEnd = false;
  gm->isGameResult = true;
  gm->countOfEachTargetCount[3] = 4;
  gm->fillingMilkEffectCount = 2;
  // Reset takes the move count from the current map, so one must exist; 17 differs from every
  // other value used here.
  game::MapData::main = std::make_shared<game::MapData>();
  game::MapData::main->moveCount = 17;
  game::GameMain::Reset();
  EXPECT_EQ(gm->animate + gm->matching + gm->gravity + gm->rolling, 0);
  EXPECT_EQ(gm->eventCount + gm->lastMovementId + gm->swapEvent, 0);
  EXPECT_EQ(gm->score, 0);
  EXPECT_TRUE(gm->isTurnResultEnd);
  EXPECT_TRUE(gm->isPlaying);
  EXPECT_FALSE(gm->isGameResult);
  EXPECT_EQ(gm->countOfEachTargetCount[3], 0);
  EXPECT_EQ(gm->fillingMilkEffectCount, 0);
  EXPECT_EQ(gm->MoveCount(), 17);
  // The map is a static that outlives the fixture, so it is dropped here to keep it from later
  // tests.
  game::MapData::main.reset();
}

TEST_F(CountersTest, AHoldLeftFromBeforeAResetIsTakenAfreshWhenRaisedAgain) {
  game::BusyHold hold;
  hold.Raise(&game::GameMain::gravity);
  game::GameMain::Reset();
  EXPECT_FALSE(hold.held()) << "a claim on the last level start no longer counts";
  // Because the stale claim no longer counts as held, this Raise adds to the counter instead of
  // being taken for a repeat.
  hold.Raise(&game::GameMain::gravity);
  EXPECT_EQ(gm->gravity, 1) << "a piece that starts falling again holds the board";
  hold.Lower();
  EXPECT_EQ(gm->gravity, 0);
}

TEST_F(CountersTest, ABoardBusyForThirtySecondsIsReportedOnceWithItsCounters) {
  testing_support::LogCapture log(engine::LogLevel::Error);
  game::BusyHold stuck;
  stuck.Raise(&game::GameMain::animate);
  gm->matching = 2;
  // The frames are counted at 50 a second: 1450 make 29 s, and the next 100 bring the stretch to
  // 31 s, past the limit of 30.
  frames(50 * 29);
  EXPECT_TRUE(log.lines.empty()) << "29 s busy is not yet reported";
  frames(50 * 2);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("animate 1"), std::string::npos) << log.lines[0];
  EXPECT_NE(log.lines[0].find("matching 2"), std::string::npos) << log.lines[0];
  EXPECT_EQ(log.lines[0].find("gravity"), std::string::npos) << "only the counters that hold the board";
  frames(50 * 40);
  EXPECT_EQ(log.lines.size(), 1u) << "one report per busy stretch";
  stuck.Lower();
  gm->matching = 0;
  // One quiet frame lets the check see that the stretch has ended; if rolling rose in the same
  // frame, it would look like one unbroken busy time and no second report would come.
  frames(1);
  gm->rolling = 1;
  frames(50 * 31);
  EXPECT_EQ(log.lines.size(), 2u) << "a new stretch is reported again";
}

TEST_F(CountersTest, ALaterBoardStartsItsDeadBoardCheckAfresh) {
  gm->eventCount = 40;
  gm->shuffleOrder = 40;
  game::GameMain::ResetBoard();
  EXPECT_EQ(gm->eventCount, 0);
  EXPECT_EQ(gm->shuffleOrder, 0) << "else the new board is not checked until 40 events have passed";
}

TEST_F(CountersTest, EventAndMovementIdsCountUp) {
  gm->EventCounter();
  gm->EventCounter();
  EXPECT_EQ(gm->eventCount, 2);
  // The id is raised before it is returned, so the first one is 1 and never 0.
  EXPECT_EQ(gm->GetMovementID(), 1);
  EXPECT_EQ(gm->GetMovementID(), 2);
}

TEST_F(CountersTest, TheGeneratorsFlagIsClearedAtTheStartOfEachFrame) {
  gm->isJustGenerateChip = true;
  frames(1);
  EXPECT_FALSE(gm->isJustGenerateChip);
}

TEST_F(CountersTest, ATurnUsesAMoveAndEndsOnceTheBoardHasBeenQuietForATenthOfASecond) {
  gm->MoveCount(3);
  gm->ComboCount(4);
  gm->TurnStart();
  EXPECT_EQ(gm->ComboCount(), 0);
  EXPECT_EQ(engine::Runtime::current().targetFrameRate(), game::GlobalSetting::FPS);
  // Set before TurnEnd, so the quiet time cannot begin: the move is charged at once, 3 to 2, but
  // the result stays pending for as long as a counter is up.
  gm->gravity = 1;  // the move's candies are still falling
  gm->TurnEnd(false);
  EXPECT_EQ(gm->MoveCount(), 2);
  EXPECT_FALSE(gm->isTurnResultEnd);
  frames(20);
  EXPECT_FALSE(gm->isTurnResultEnd);
  gm->gravity = 0;
  // Five frames of 0.02 s bring the quiet time just to 0.1 s, where the turn is still open; by ten
  // frames it has ended and the frame rate has gone back to the low one.
  frames(5);
  EXPECT_FALSE(gm->isTurnResultEnd);
  frames(5);
  EXPECT_TRUE(gm->isTurnResultEnd);
  EXPECT_EQ(engine::Runtime::current().targetFrameRate(), game::GlobalSetting::LOW_FPS);
  gm->MoveCount(0);
  gm->TurnEnd(false);
  EXPECT_EQ(gm->MoveCount(), 0) << "the move count never goes below zero";
}

// The board's own pieces keep the contract too: a chip's matching state is one hold.
class ChipHoldsTest : public board_test::BoardTest {};

TEST_F(ChipHoldsTest, SettingIsMatchingTwiceChangesTheCounterOnce) {
  InstallBoard(99, board_test::FullBoard());
  Build(99);
  // The opening falls and matches must be over, so that the counter starts from 0 and shows this
  // chip's hold alone.
  RunUntilIdle();
  game::Chip* c = chip(3, 3);
  c->IsMatching(true);
  c->IsMatching(true);
  EXPECT_EQ(gm().matching, 1);
  c->IsMatching(false);
  c->IsMatching(false);
  EXPECT_EQ(gm().matching, 0);
  // Another piece's false never releases this one's hold.
  c->IsMatching(true);
  // That chip holds nothing, so its false changes nothing; a plain decrement would have dropped
  // the counter to 0 here.
  chip(4, 4)->IsMatching(false);
  EXPECT_EQ(gm().matching, 1);
  c->HideChip(false);  // the pool return gives it back
  EXPECT_EQ(gm().matching, 0);
}

// A chip switched off before it goes back to the pool still gives back what it holds.
TEST_F(ChipHoldsTest, AChipReturnedWhileSwitchedOffGivesBackItsHolds) {
  InstallBoard(99, board_test::FullBoard());
  Build(99);
  RunUntilIdle();
  game::Chip* c = chip(2, 2);
  c->IsMatching(true);
  c->ParentRemove();
  c->transform().setPosition(c->transform().position() + engine::Vec3{0, 200, 0});
  frames(1);
  // The chip is off before it reaches the pool, so the release cannot depend on the object still
  // being active when it is despawned.
  c->gameObject()->setActive(false);
  game::BoardPools::Despawn(game::BoardPools::kBlocks, c->gameObject());
  EXPECT_EQ(gm().matching, 0);
}

TEST_F(ChipHoldsTest, ALevelWithoutABoardLeavesNoBoardDataBehind) {
  InstallBoard(99, board_test::FullBoard());
  Build(99);
  ASSERT_NE(board().boardData, nullptr);
  game::MapData::main->listBoardData.clear();
  // Opened after the first build, so only what the second, failing build logs is captured.
  testing_support::LogCapture log(engine::LogLevel::Error);
  board().CreateBoard();
  EXPECT_EQ(board().boardData, nullptr) << "the old board data went with its level";
  EXPECT_TRUE(log.Contains("no level to build a board from"));
}

// The first jelly pass lets input and the board's own turn go on: it completes when no jelly is to
// be painted, and when its routines are stopped on the way.
TEST_F(ChipHoldsTest, TheFirstJellyPassAlwaysCompletes) {
  struct Case {
    const char* what;
    std::string board;
    // Runs while the jelly is in flight; null for the cases in which the pass must finish
    // undisturbed.
    std::function<void(game::BoardManager&)> midway;
  };
  const Case cases[] = {
      {"no jelly tile at all", board_test::FullBoard(), nullptr},
      {"the first jelly lands", board_test::FullBoard({{{3, 3}, "R:J"}}), nullptr},
      {"the board switched off while its first jelly flies", board_test::FullBoard({{{3, 3}, "R:J"}}),
       [](game::BoardManager& b) { b.slotGroup->setActive(false); }},
      {"the board rebuilt while its first jelly flies", board_test::FullBoard({{{3, 3}, "R:J"}}),
       [](game::BoardManager& b) {
         // Starting the board again clears the flag, and the pass is then started by hand for the
         // new board. The routines of the old board must not complete it in the new one's place.
         b.StartBoard();
         EXPECT_FALSE(game::Slot::isFirstJellyComplete) << "the new board waits for its own first jelly";
         b.GenerateJellyFirst();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InstallBoard(98, c.board, "", game::GoalTarget::Jelly);
    Build(98);  // the board's first frame paints the first jelly
    if (c.midway) {
      // Long enough for the jelly to set off but not to land, which the check below makes sure of
      // before the interruption.
      frames(60);
      EXPECT_FALSE(game::Slot::isFirstJellyComplete) << "the jelly is still on its way";
      c.midway(board());
    }
    frames(200);
    EXPECT_TRUE(game::Slot::isFirstJellyComplete);
  }
}

// The score belongs to the level: building a later sub-board keeps it, a level start clears it.
TEST_F(ChipHoldsTest, ALaterSubBoardKeepsTheLevelsScore) {
  InstallBoard(99, board_test::FullBoard());
  Build(99);
  RunUntilIdle();
  gm().score = 500;
  // Any index after 0 stands for a later sub-board; CreateBoard then builds it without the level
  // start that StartBoard makes further down.
  board().CurrentMapIndex = 1;
  board().CreateBoard();
  EXPECT_EQ(gm().score, 500);
  // The rebuilt board must also come to rest with no hold left over from the pieces of the first
  // one.
  RunUntilIdle();
  ExpectSettled();
  ExpectCountersZero();
  board().StartBoard();
  EXPECT_EQ(gm().score, 0);
}

}  // namespace
