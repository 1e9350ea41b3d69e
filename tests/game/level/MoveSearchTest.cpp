// The move search, the hint and the shuffles on seeded boards: which swaps count as moves, that the
// search leaves the board as it was, which move the hint shows and when, and how a board without a
// move is shuffled, or ends the level when it cannot be.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Tweens.h"
#include "game/board/SlotForChip.h"
#include "game/level/LevelPlayTestSupport.h"

namespace {

using game::GameMain;
using level_test::LevelPlayTest;
using level_test::PatternBoard;

class MoveSearchTest : public LevelPlayTest {
 protected:
  // Where every chip sits, its holder and its place in the board data.
  struct Snapshot {
    std::vector<game::Chip*> chips;
    std::vector<game::SlotForChip*> backLinks;
    std::vector<engine::Vec3> positions;
    game::BoardGrid<int> grid;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot Take() {
    Snapshot s;
    for (game::Slot* slot : board().AllSlots()) {
      game::Chip* c = slot->GetChip();
      s.chips.push_back(c);
      s.backLinks.push_back(c ? c->parentSlot.get() : nullptr);
      s.positions.push_back(c ? c->transform().position() : engine::Vec3{});
    }
    s.grid = board().boardData->chips;
    return s;
  }
  static bool Wobbles(game::Chip* c) { return c && engine::Tweens::isTweening(c->gameObject()); }
};

TEST_F(MoveSearchTest, TheSearchFindsTheSwapsThatMatchAndLeavesNoTrace) {
  // On the pattern only the spare move matches: (6, 7) down onto (6, 6) makes blue at 6..8 of row 6.
  PlayPattern({});
  const Snapshot before = Take();
  const std::vector<GameMain::Move> moves = gm().FindMoves(false);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(std::tuple(moves[0].fromX, moves[0].fromY, moves[0].toX, moves[0].toY), std::tuple(6, 6, 6, 7));
  ASSERT_TRUE(moves[0].solution);
  EXPECT_EQ(moves[0].solution->count, 3);
  EXPECT_TRUE(moves[0].solution->h);
  EXPECT_EQ(std::pair(moves[0].solution->x, moves[0].solution->y), std::pair(6, 6));
  EXPECT_TRUE(Take() == before) << "holders, back links, positions and grid as they were";
}

TEST_F(MoveSearchTest, WallsTunnelsAndBlockersKeepAPairFromBeingAMove) {
  struct Case {
    const char* what;
    std::string piece;  // added to the cell (6, 7)
    bool move;
  };
  const Case cases[] = {{"nothing between them", "", true},
                        {"a wall under the upper cell", ":WH", true},
                        {"a wall right of the cell below", "", true},
                        {"a tunnel on the upper cell", ":TN1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::BoardCells cells = WithSpareMove({});
    cells[{6, 7}] += c.piece;
    InstallBoard(71, PatternBoard(cells));
    StartLevel(71);
    ASSERT_TRUE(RunUntilTakesInput());
    EXPECT_EQ(!gm().FindMoves(false).empty(), c.move);
  }
  // A blocker in the board data takes the pair out whatever stands on its slot.
  board().boardData->blocks[6][6] = game::IBlockType::ChocolateJail;
  EXPECT_TRUE(gm().FindMoves(false).empty());
}

TEST_F(MoveSearchTest, ARainbowBombBesideAPlainCandyIsAMoveWithoutASolution) {
  PlayPattern({{{2, 2}, "N0W"}});
  int combos = 0;
  for (const GameMain::Move& m : gm().FindMoves(false))
    if (!m.solution) {
      ++combos;
      EXPECT_TRUE((m.fromX == 2 && m.fromY == 2) || (m.toX == 2 && m.toY == 2));
      EXPECT_EQ(m.potencial, 0);
    }
  EXPECT_EQ(combos, 4) << "one per neighbour";
}

TEST_F(MoveSearchTest, TheHintRulesPickTheirMove) {
  PlayPattern({});
  auto move = [](int x, int potential, int b51, int b41) {
    GameMain::Solution s;
    s.potential = potential;
    s.itemBlock51Count = b51;
    s.itemBlock41Count = b41;
    return GameMain::Move{x, 0, potential, s, x + 1, 0};
  };
  struct Case {
    const char* rule;
    std::vector<GameMain::Move> moves;
    int chosenX;
  };
  const Case cases[] = {
      {"five in a row: the last of them", {move(0, 3, 0, 0), move(1, 9, 1, 0), move(2, 3, 1, 0), move(3, 20, 0, 1)},
       2},
      {"four in a row: the last of them", {move(0, 30, 0, 0), move(1, 4, 0, 1), move(2, 5, 0, 1)}, 2},
      {"the best worth above 3: the first of equals", {move(0, 3, 0, 0), move(1, 8, 0, 0), move(2, 8, 0, 0)}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const std::optional<GameMain::Move> chosen = gm().ChooseHintMove(c.moves);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->fromX, c.chosenX);
  }
  // Nothing worth more than 3: any of them, drawn at random.
  const std::vector<GameMain::Move> low = {move(0, 3, 0, 0), move(1, 2, 0, 0)};
  EXPECT_EQ(gm().HintCandidates(low).size(), 2u);
}

TEST_F(MoveSearchTest, AHintShowsAfterFourQuietSecondsOncePerChangeOfTheBoard) {
  PlayPattern({});
  // The spare move's cells: the run (7, 6) and (8, 6), and the chip that would come down.
  game::Chip* run = chip(7, 6);
  game::Chip* mover = chip(6, 7);
  Wait(3.8);
  EXPECT_FALSE(Wobbles(run)) << "not yet";
  Wait(0.4);
  EXPECT_TRUE(Wobbles(run));
  EXPECT_TRUE(Wobbles(mover));
  EXPECT_FALSE(Wobbles(chip(6, 6))) << "the solution's own cell does not wobble";
  Wait(6);
  EXPECT_FALSE(Wobbles(run)) << "shown once: the board has not changed";
  Tap(0, 0);  // an event: the board changed
  Wait(4.2);
  EXPECT_TRUE(Wobbles(run)) << "shown again after the change";
}

TEST_F(MoveSearchTest, TheHintCountsAgainFromANewBoardsFirstEvent) {
  PlayPattern({});
  game::Chip* run = chip(7, 6);
  gm().eventCount = 50;  // a long first board
  Wait(4.2);
  ASSERT_TRUE(Wobbles(run));
  Wait(6);
  GameMain::ResetBoard();  // what the next sub-board's build does
  Tap(0, 0);
  Wait(4.2);
  EXPECT_TRUE(Wobbles(run)) << "the next board's first change shows the hint again";
}

TEST_F(MoveSearchTest, ADeadBoardIsShuffledIntoOneWithAMoveAndNoMatch) {
  InstallBoard(72, PatternBoard());
  StartLevel(72);
  // The dead-board check runs once the board has been quiet for a moment.
  Wait(1.5);
  ASSERT_TRUE(RunUntilTakesInput());
  EXPECT_EQ(gm().shuffleOccurredCount, 1);
  EXPECT_TRUE(gm().isPlaying);
  EXPECT_FALSE(gm().FindMoves(false).empty());
  EXPECT_TRUE(gm().FindSolutions().empty());
  ExpectSettled();
  ExpectCountersZero();
}

TEST_F(MoveSearchTest, ACandyChipBesideAPlainCandyKeepsADeadBoardFromBeingShuffled) {
  InstallBoard(73, PatternBoard({{{4, 4}, "N0L"}}));
  StartLevel(73);
  ASSERT_TRUE(RunUntilTakesInput());
  Wait(1);
  EXPECT_EQ(gm().shuffleOccurredCount, 0);
  EXPECT_FALSE(gm().isGameResult);
}

TEST_F(MoveSearchTest, ABoardThatCannotBeShuffledEndsTheLevel) {
  // Two cells: no shuffle of them ever makes a move.
  testing_support::BoardCells cells;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) cells[{x, y}] = "0";
  cells[{4, 4}] = "N1";
  cells[{5, 4}] = "N2";
  InstallBoard(74, testing_support::BoardText(cells));
  StartLevel(74);
  Wait(1.5);
  ASSERT_TRUE(RunUntilTakesInput());
  EXPECT_TRUE(gm().isGameResult);
  EXPECT_FALSE(gm().IsGameWin());
  EXPECT_EQ(gm().failReason, game::GameFailResultReason::ShuffleLimit);
}

}  // namespace
