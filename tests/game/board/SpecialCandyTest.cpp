// Special candies going off: the cells each one crushes, in which order and when, the colour a
// rainbow bomb sweeps, and the board staying busy until the last delayed crush has passed.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/pool/ObjectPool.h"
#include "game/board/BoardPools.h"
#include "game/board/BoardTestSupport.h"

namespace {

using board_test::BoardTest;
using Cell = std::pair<int, int>;

class SpecialCandyTest : public BoardTest {
 protected:
  // A full board of four colours with the given cells replaced; built and at rest.
  void BuildWith(std::map<Cell, std::string> cells) {
    InstallBoard(96, board_test::FullBoard(cells));
    Build(96);
    RunUntilIdle();
  }
  // Each cell's chip as it stands now, to tell later which of them were crushed.
  struct Piece {
    game::Chip* chip;
    unsigned life;
  };
  std::map<Cell, Piece> Pieces() {
    std::map<Cell, Piece> out;
    for (game::Slot* s : board().AllSlots())
      if (game::Chip* c = s->GetChip()) out[{s->x, s->y}] = {c, c->SpawnCount()};
    return out;
  }
  static bool Crushed(const Piece& p) {
    return p.chip->destroing || p.chip->SpawnCount() != p.life ||
           !game::BoardPools::Get(game::BoardPools::kBlocks)->isSpawned(p.chip->gameObject());
  }
  // The cells whose chips were crushed, once the board is quiet again.
  std::set<Cell> CrushedCells(const std::map<Cell, Piece>& before) {
    std::map<Cell, bool> crushed;
    for (int i = 0; i < 200; ++i) {
      frames(1);
      for (const auto& [cell, piece] : before)
        if (Crushed(piece)) crushed[cell] = true;
      if (i > 60 && Idle()) break;
    }
    std::set<Cell> out;
    for (const auto& [cell, yes] : crushed) out.insert(cell);
    return out;
  }
  void GoOff(int x, int y, int fromCrushId = -1) {
    board().SlotCrush(x, y, false, game::ScoreType::Match3, true, 0, fromCrushId, game::Side::Null, false, -1);
  }
};

std::set<Cell> Row(int y, int exceptX) {
  std::set<Cell> out;
  for (int x = 0; x < 9; ++x)
    if (x != exceptX) out.insert({x, y});
  return out;
}

std::set<Cell> Column(int x, int exceptY) {
  std::set<Cell> out;
  for (int y = 0; y < 9; ++y)
    if (y != exceptY) out.insert({x, y});
  return out;
}

TEST_F(SpecialCandyTest, EachSpecialCrushesItsArea) {
  struct Case {
    const char* special;
    std::string token;
    Cell at;
    std::set<Cell> area;  // without the special's own cell
  };
  const Case cases[] = {
      {"horizontal line bomb", "N1H", {4, 4}, Row(4, 4)},
      {"vertical line bomb", "N2V", {3, 2}, Column(3, 2)},
      {"bomb",
       "N3B",
       {4, 4},
       {{5, 4}, {6, 4}, {3, 4}, {2, 4}, {4, 5}, {4, 6}, {4, 3}, {4, 2}, {5, 5}, {5, 3}, {3, 5}, {3, 3}}},
      {"bomb in a corner", "N4B", {0, 0}, {{1, 0}, {2, 0}, {0, 1}, {0, 2}, {1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.special);
    BuildWith({{c.at, c.token}});
    std::map<Cell, Piece> before = Pieces();
    before.erase(c.at);
    GoOff(c.at.first, c.at.second);
    EXPECT_EQ(CrushedCells(before), c.area);
    RunUntilIdle();
    ExpectSettled();
    ExpectCountersZero();
  }
}

TEST_F(SpecialCandyTest, ARainbowBombSweepsTheColourThatHitIt) {
  BuildWith({{{4, 4}, "N0W"}});
  std::map<Cell, Piece> before = Pieces();
  before.erase({4, 4});
  std::set<Cell> ofColour;
  for (const auto& [cell, piece] : before)
    if (piece.chip->id == 2) ofColour.insert(cell);
  ASSERT_FALSE(ofColour.empty());
  GoOff(4, 4, 2);
  EXPECT_EQ(CrushedCells(before), ofColour);
  RunUntilIdle();
  ExpectSettled();
  ExpectCountersZero();
}

TEST_F(SpecialCandyTest, ALineBombSweepsOneCellEachWayEvery40MillisecondsAfter200) {
  BuildWith({{{0, 4}, "N1H"}});
  std::map<Cell, Piece> before = Pieces();
  std::map<int, int> frameOfX;
  GoOff(0, 4);
  for (int frame = 1; frame <= 40; ++frame) {
    frames(1);
    for (int x = 1; x < 9; ++x)
      if (!frameOfX.count(x) && Crushed(before[{x, 4}])) frameOfX[x] = frame;
  }
  // At 50 frames a second: 0.2 s is 10 frames, each step 2 more.
  for (int x = 1; x < 9; ++x) EXPECT_NEAR(frameOfX[x], 10 + 2 * (x - 1), 1) << "x " << x;
}

TEST_F(SpecialCandyTest, ALineBombHoldsTheBoardWhileItsSweepCrossesEmptyCells) {
  // Row 4 has no slots beside the bomb: the sweep crushes nothing, yet the board is busy until its
  // last step.
  std::map<Cell, std::string> cells{{{0, 4}, "N1H"}};
  for (int x = 1; x < 9; ++x) cells[{x, 4}] = "0";
  BuildWith(cells);
  GoOff(0, 4);
  int busyFrames = 0;
  while (!gm().CanIWait() && busyFrames < 100) {
    frames(1);
    ++busyFrames;
  }
  EXPECT_GE(busyFrames, 10 + 2 * 8 - 1) << "0.2 s plus eight steps of 0.04 s";
}

}  // namespace
