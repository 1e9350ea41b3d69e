// The chip holder's line-match analysis: shapes, counts, shape counters and potentials.
#include "game/board/BoardTestSupport.h"

namespace {

using board_test::BoardTest;

// A board of colours 4-6 that holds no run of three, with red (colour 1) on the given cells.
std::string ShapeBoard(const std::vector<std::pair<int, int>>& red) {
  std::map<std::pair<int, int>, std::string> cells;
  // One step in x moves the colour on by one and one step in y by two, modulo three, so direct
  // neighbours always differ: (0, 0) is N4, (1, 0) is N5 and (0, 1) is N6.
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) cells[{x, y}] = "N" + std::to_string(4 + (x + 2 * y) % 3) + (y == 8 ? ":G" : "");
  // Replaces the whole token, so the generator mark of the top row, y = 8, has to be added again.
  for (auto p : red) cells[p] = "N1" + std::string(p.second == 8 ? ":G" : "");
  return board_test::BoardText(cells);
}

// A set of red cells, the cell to analyse from, and the expected answer. Changing at alone changes
// the counts on either side, as the three rows for a line of three show.
struct Shape {
  const char* name;
  std::vector<std::pair<int, int>> red;
  std::pair<int, int> at;
  bool h, v;
  // count includes the centre once. negH and posH are the matching chips to its left and right,
  // negV and posV those below and above, without the centre. The last three tell whether a line of
  // four, a line of five or a crossing was found.
  int count, negH, posH, negV, posV, i41, i51, i33;
};

TEST_F(BoardTest, MatchAnalysisFindsEachShapeWithItsCounts) {
  // In the last shape the row has 5 and the column 4 with (2, 3) in both, so count is 5 + 4 - 1 =
  // 8. Its column gives the four, its row the five and their crossing the third counter, all at
  // once.
  const Shape shapes[] = {
      {"three, left end", {{2, 2}, {3, 2}, {4, 2}}, {2, 2}, true, false, 3, 0, 2, 0, 0, 0, 0, 0},
      {"three, middle", {{2, 2}, {3, 2}, {4, 2}}, {3, 2}, true, false, 3, 1, 1, 0, 0, 0, 0, 0},
      {"three, right end", {{2, 2}, {3, 2}, {4, 2}}, {4, 2}, true, false, 3, 2, 0, 0, 0, 0, 0, 0},
      {"three upright", {{6, 1}, {6, 2}, {6, 3}}, {6, 1}, false, true, 3, 0, 0, 0, 2, 0, 0, 0},
      {"four", {{1, 4}, {2, 4}, {3, 4}, {4, 4}}, {2, 4}, true, false, 4, 1, 2, 0, 0, 1, 0, 0},
      {"five", {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}}, {2, 5}, true, false, 5, 2, 2, 0, 0, 0, 1, 0},
      {"L", {{2, 2}, {3, 2}, {4, 2}, {2, 3}, {2, 4}}, {2, 2}, true, true, 5, 0, 2, 0, 2, 0, 0, 1},
      {"T", {{2, 6}, {3, 6}, {4, 6}, {3, 5}, {3, 4}}, {3, 6}, true, true, 5, 1, 1, 2, 0, 0, 0, 1},
      {"cross", {{3, 3}, {4, 3}, {5, 3}, {4, 2}, {4, 4}}, {4, 3}, true, true, 5, 1, 1, 1, 1, 0, 0, 1},
      {"five across four",
       {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {2, 0}, {2, 1}, {2, 2}},
       {2, 3},
       true,
       true,
       8,
       2,
       2,
       3,
       0,
       1,
       1,
       1},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.name);
    // Each shape needs a board of its own, so the world is made again inside the loop.
    TearDown();
    SetUp();
    InstallBoard(70, ShapeBoard(s.red));
    Build(70);
    // Chips that have just been dealt cannot be matched yet, so the board must come to rest before
    // the analysis.
    RunUntilIdle();
    auto sol = slot(s.at.first, s.at.second)->slotForChip->MatchAnaliz(false);
    ASSERT_TRUE(sol.has_value());
    EXPECT_EQ(sol->h, s.h);
    EXPECT_EQ(sol->v, s.v);
    EXPECT_EQ(sol->count, s.count);
    EXPECT_EQ(sol->negH, s.negH);
    EXPECT_EQ(sol->posH, s.posH);
    EXPECT_EQ(sol->negV, s.negV);
    EXPECT_EQ(sol->posV, s.posV);
    EXPECT_EQ(sol->itemBlock41Count, s.i41);
    EXPECT_EQ(sol->itemBlock51Count, s.i51);
    EXPECT_EQ(sol->itemBlock33Count, s.i33);
    EXPECT_EQ(sol->color, 0);
    EXPECT_EQ(sol->x, s.at.first);
    EXPECT_EQ(sol->y, s.at.second);
    // Plain candies are worth 1 each, and only the matching lines count.
    EXPECT_EQ(sol->potential, s.count);
    // Any one of the three counters is enough to make an item; a bare line of three has none.
    EXPECT_EQ(sol->IsCreateItemBlock(), s.i41 + s.i51 + s.i33 > 0);
  }
}

TEST_F(BoardTest, PotentialSumsTheMatchingLinesOnly) {
  // Row of three through (3, 3) and one extra red above it: the lone one does not count.
  InstallBoard(71, ShapeBoard({{2, 3}, {3, 3}, {4, 3}, {3, 4}}));
  Build(71);
  RunUntilIdle();
  chip(3, 3)->powerId = 3;  // worth 5
  chip(4, 3)->powerId = 1;  // worth 7
  chip(3, 4)->powerId = 2;  // worth 12, but its column is no line
  auto sol = slot(3, 3)->slotForChip->MatchAnaliz(false);
  ASSERT_TRUE(sol);
  // The 1 is the plain candy at (2, 3). The column through (3, 3) holds only two reds, so the 12
  // above it stays out.
  EXPECT_EQ(sol->potential, 5 + 7 + 1);
  EXPECT_EQ(sol->count, 3);
  EXPECT_TRUE(sol->h);
  EXPECT_FALSE(sol->v);
}

TEST_F(BoardTest, RunsBreakOnUncrushableSlotsAndNoMatchGivesNothing) {
  InstallBoard(72, ShapeBoard({{2, 3}, {3, 3}, {4, 3}, {6, 6}, {7, 6}}));
  Build(72);
  RunUntilIdle();
  EXPECT_FALSE(slot(6, 6)->slotForChip->MatchAnaliz(false)) << "two in a row is no match";
  // This cuts the run to (2, 3) and (3, 3), which is too short. The flag is read at each analysis,
  // so setting it back restores the match without a rebuild.
  slot(4, 3)->canBeCrush = false;
  EXPECT_FALSE(slot(2, 3)->slotForChip->MatchAnaliz(false));
  slot(4, 3)->canBeCrush = true;
  EXPECT_TRUE(slot(2, 3)->slotForChip->MatchAnaliz(false));
}

TEST_F(BoardTest, AnInvulnerableChipIsNoCentreButCountsForItsNeighbours) {
  InstallBoard(73, ShapeBoard({{2, 3}, {3, 3}, {4, 3}}));
  Build(73);
  RunUntilIdle();
  // No frame may run after this, because a resting board ends the invulnerability early.
  chip(3, 3)->SetMutekiTime(5);
  EXPECT_FALSE(slot(3, 3)->slotForChip->MatchAnaliz(false));
  // From the neighbour the run still passes through (3, 3) and takes in all three chips.
  auto sol = slot(2, 3)->slotForChip->MatchAnaliz(false);
  ASSERT_TRUE(sol);
  EXPECT_EQ(sol->count, 3);
}

TEST_F(BoardTest, FallingChipsAreNotMatchableUntilTheyRest) {
  InstallBoard(74, ShapeBoard({{2, 3}, {3, 3}, {4, 3}}));
  Build(74);
  EXPECT_GT(gm().gravity, 0);
  // Freshly dealt chips still count as travelling on the first frame.
  EXPECT_FALSE(chip(2, 3)->IsMatchable());
  EXPECT_FALSE(slot(3, 3)->slotForChip->MatchAnaliz(false));
  RunUntilIdle();
  EXPECT_TRUE(chip(2, 3)->IsMatchable());
  game::Chip* c = chip(2, 3);
  c->id = -1;
  EXPECT_FALSE(c->IsMatchable()) << "a colourless chip never matches";
}

TEST_F(BoardTest, HandingAChipOnClearsTheOldHolderAndItsGridCell) {
  InstallBoard(75, ShapeBoard({}));
  Build(75);
  RunUntilIdle();
  game::Chip* c = chip(1, 1);
  game::Chip* moved = chip(5, 5);
  // One call has to keep three records in step: the holder the chip leaves, the grid of colour
  // ids, where -1 means empty, and the back links of both chips.
  slot(1, 1)->slotForChip->SetChip(moved);
  EXPECT_EQ(chip(5, 5), nullptr);
  EXPECT_EQ(board().boardData->chips[5][5], -1);
  EXPECT_EQ(board().boardData->chips[1][1], moved->id);
  EXPECT_EQ(moved->parentSlot.get(), slot(1, 1)->slotForChip.get());
  EXPECT_EQ(c->parentSlot.get(), nullptr) << "the chip it replaced lost its back link";
}

}  // namespace
