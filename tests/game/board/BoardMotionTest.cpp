// The board in motion: moving groups slide leading edge first, rotation groups turn a quarter with
// their candies upright, rails carry their contents one step, and the play is held while they move.
#include <cmath>
#include <map>

#include "game/board/BoardTestSupport.h"
#include "game/board/SlotGenerator.h"

namespace {

using board_test::BoardTest;
using Cell = std::pair<int, int>;

// Builds small boards, sets moving groups, turning squares or a rail on them, and checks where
// slots and candies stand after a motion. A test installs a board text under a level number,
// builds that same number, usually with a callback that adds the groups to the map data, and lets
// the board come to rest. Only then does it note slot and chip pointers, because it compares them
// after the motion: the same pointer on the new cell shows that the piece itself travelled and was
// not made again. Most tests start a level-controller routine and step frames until it ends; the
// path and move-time tests call the planning and single-slot methods directly.
class BoardMotionTest : public BoardTest {
 protected:
  // Runs a level-controller routine to its end; false when it never ends.
  bool RunRoutine(engine::Routine routine, int maxFrames = 600) {
    engine::RoutineHandle h = gm().startRoutine(std::move(routine));
    // One frame at a time, so stepping stops as soon as the routine has ended and the caller sees
    // the board as the routine left it. A routine still running after maxFrames makes the result
    // false, which callers assert on, so a hang fails the test instead of blocking it.
    for (int i = 0; i < maxFrames && h.running(); ++i) frames(1);
    return !h.running();
  }
  // The chip object on each listed cell.
  std::map<Cell, game::Chip*> ChipsAt(const std::vector<Cell>& cells) {
    std::map<Cell, game::Chip*> out;
    for (Cell c : cells) out[c] = chip(c.first, c.second);
    return out;
  }
  void BuildPlain() {
    InstallBoard(59, board_test::BoardText({}));
    Build(59);
    RunUntilIdle();
  }
};

// The start is the group's top-left cell and y grows upward, so width runs right and height runs
// down: start (1, 5) with size 2x2 covers x 1 to 2 and y 4 to 5. The target is where that top-left
// cell arrives, not an offset.
game::MapDataMovingSlot Group(int sx, int sy, int tx, int ty, int w, int h, bool reverse = false) {
  game::MapDataMovingSlot g;
  g.startX = sx;
  g.startY = sy;
  g.targetX = tx;
  g.targetY = ty;
  g.width = w;
  g.height = h;
  g.setMoveReverse(reverse);
  return g;
}

TEST_F(BoardMotionTest, AMovingGroupsPathNeverMovesASlotOntoOneStillToMove) {
  struct Case {
    const char* name;
    game::MapDataMovingSlot group;
    Cell firstFrom;
  };
  // firstFrom lies on the edge that faces the motion. Going right from x 2 to 3, column 3 leaves
  // first; going down from rows 5 and 4, row 4 does. The reversed group starts on its target
  // cells, x 4 to 5, and travels left, so x 4 leads.
  const Case cases[] = {
      {"2x3 one right", Group(2, 5, 3, 5, 2, 3), {3, 5}},
      {"2x3 one left", Group(2, 5, 1, 5, 2, 3), {2, 5}},
      {"3x2 two down", Group(2, 5, 2, 3, 3, 2), {2, 4}},
      {"3x2 two up", Group(2, 5, 2, 7, 3, 2), {2, 5}},
      {"reversed: back from the target", Group(2, 5, 4, 5, 2, 2, true), {4, 5}},
  };
  BuildPlain();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = gm().GetMovingPathEachSlot(c.group);
    ASSERT_EQ(path.size(), static_cast<size_t>(c.group.width * c.group.height));
    EXPECT_EQ(Cell(path.front().FromX, path.front().FromY), c.firstFrom);
    // Compares each step with every later one: a destination must not be the source of a step
    // still to come. For the 2x3 group going one right, (2,5) to (3,5) may come only after (3,5)
    // to (4,5).
    for (size_t i = 0; i < path.size(); ++i)
      for (size_t j = i + 1; j < path.size(); ++j)
        EXPECT_FALSE(path[i].ToX == path[j].FromX && path[i].ToY == path[j].FromY)
            << "step " << i << " lands on " << path[i].ToX << "," << path[i].ToY << " before it moves";
  }
}

TEST_F(BoardMotionTest, EachGroupsGlowRunsRoundItsOwnCellsAndIsRedrawnAfterItMoves) {
  // A 3x2 sliding group right above a 3x3 square: each outline has one piece per outer side of its
  // cells, the sides the two groups share included, and a move or turn draws it afresh.
  InstallBoard(67, board_test::BoardText({}));
  Build(67, [](game::MapBoardData& b) {
    // The sliding group covers x 1 to 3, y 5 to 6, and the square x 1 to 3, y 2 to 4, so they
    // touch between rows 5 and 4. Outer sides: 2 * (3 + 2) = 10 for the group and 2 * (3 + 3) = 12
    // for the square. Leaving out the shared sides would give 7 and 9.
    b.listMovingSlot.push_back(Group(1, 6, 5, 6, 3, 2));
    game::MapDataRotationSlot g;
    g.centerX = 2;
    g.centerY = 3;
    g.size = 3;
    b.listRotationSlot.push_back(g);
  });
  RunUntilIdle();
  auto live = [](const std::vector<engine::Ref<engine::GameObject>>& pieces) {
    int n = 0;
    for (const auto& p : pieces) n += p && p->activeInHierarchy() ? 1 : 0;
    return n;
  };
  // Held by reference, so the checks after the motion read the lists as redrawn and not a copy
  // from before it.
  auto& moving = board().boardData->listMovingSlot[0];
  auto& square = board().boardData->listRotationSlot[0];
  EXPECT_EQ(live(moving.listEffects), 10);
  EXPECT_EQ(live(square.listEffects), 12);
  ASSERT_TRUE(RunRoutine(gm().DoMoveBoard(true)));
  ASSERT_TRUE(RunRoutine(gm().DoRotationBoard(true)));
  RunUntilIdle();
  // The size is checked beside the live count because live skips null and inactive pieces:
  // leftovers of the old outline would raise the size without showing in the count.
  EXPECT_EQ(moving.listEffects.size(), 10u) << "the old pieces are cleared";
  EXPECT_EQ(live(moving.listEffects), 10);
  EXPECT_EQ(square.listEffects.size(), 12u);
  EXPECT_EQ(live(square.listEffects), 12);
  // The group's top-left cell now stands on (5, 6), so its x is the left border of the new place.
  // A piece left behind would hang near columns 1 to 3, well below it.
  const float left = slot(5, 6)->transform().position().x;
  for (const auto& p : moving.listEffects)
    EXPECT_GE(p->transform().parent()->position().x, left - 1) << "the glow went along with the group";
}

TEST_F(BoardMotionTest, AGroupSlidesWithItsCandiesOnTheFirstPassAndBackOnlyWhenTriggered) {
  // A 2x2 group at (1..2, 4..5) and holes at (3..4, 4..5) where it goes.
  InstallBoard(60, board_test::BoardText({{{3, 4}, "0"}, {{4, 4}, "0"}, {{3, 5}, "0"}, {{4, 5}, "0"}}));
  Build(60, [](game::MapBoardData& b) { b.listMovingSlot.push_back(Group(1, 5, 3, 5, 2, 2)); });
  RunUntilIdle();
  const auto before = ChipsAt({{1, 5}, {2, 5}, {1, 4}, {2, 4}});
  ASSERT_TRUE(RunRoutine(gm().DoMoveBoard(true)));
  for (auto [cell, c] : before) {
    // The target x 3 less the start x 1 gives the shift of 2; the row stays the same.
    const Cell now{cell.first + 2, cell.second};
    ASSERT_NE(slot(now.first, now.second), nullptr);
    EXPECT_EQ(chip(now.first, now.second), c) << "the candy of " << cell.first << "," << cell.second << " rode along";
    EXPECT_EQ(slot(cell.first, cell.second), nullptr);
    EXPECT_EQ(slot(now.first, now.second)->transform().position(), board().GetSlotPosition(now.first, now.second));
  }
  // Cell (2, 5) lost its slot to the move, so the group's left edge has no neighbour, while (5, 5)
  // never moved and must now be linked to the group's right edge.
  EXPECT_EQ(slot(3, 5)->nearSlot(game::Side::Left), nullptr) << "neighbours are linked anew";
  EXPECT_EQ(slot(4, 5)->nearSlot(game::Side::Right), slot(5, 5));
  ExpectCountersZero();
  EXPECT_FALSE(gm().isLockDrop);

  // False marks a later pass, in which a group moves only when its isTrigger is set. The same call
  // is made twice, without and with the flag, so the flag alone accounts for the difference.
  ASSERT_TRUE(RunRoutine(gm().DoMoveBoard(false)));
  EXPECT_EQ(chip(3, 5), before.at({1, 5})) << "an untriggered group stays";
  board().boardData->listMovingSlot[0].isTrigger = true;
  ASSERT_TRUE(RunRoutine(gm().DoMoveBoard(false)));
  EXPECT_EQ(chip(1, 5), before.at({1, 5})) << "the next move goes back to the start";
  EXPECT_EQ(slot(3, 5), nullptr);
}

TEST_F(BoardMotionTest, ASlotsMoveTimeGrowsWithTheCubeRootOfItsDistance) {
  // Column 0 is empty below its top cell, so that cell can move down.
  std::map<Cell, std::string> cells;
  for (int y = 0; y < 8; ++y) cells[{0, y}] = "0";
  InstallBoard(64, board_test::BoardText(cells));
  Build(64);
  RunUntilIdle();
  const struct {
    int cells;
    float expected;
  } cases[] = {{1, 0.4f}, {3, 0.4f * std::cbrt(3.f)}, {8, 0.8f}};
  // The time is 0.4 times the cube root of the cell count: 0.4 for one cell, about 0.577 for three
  // and 0.4 * 2 = 0.8 for eight.
  for (const auto& c : cases) {
    game::Slot* s = slot(0, 8);
    ASSERT_NE(s, nullptr);
    const float t = board().MoveSlot(0, 8, 0, 8 - c.cells, 0.4f, engine::Ease::Linear);
    EXPECT_NEAR(t, c.expected, 1e-4) << c.cells << " cells";
    EXPECT_EQ(slot(0, 8 - c.cells), s);
    EXPECT_EQ(slot(0, 8), nullptr);
    // The map data keeps its own flag for which cells have a slot, and it has to follow the slot
    // object.
    EXPECT_TRUE(board().boardData->slots[0][8 - c.cells]);
    EXPECT_FALSE(board().boardData->slots[0][8]);
    frames(40);
    // Puts the slot back on (0, 8) with a very short move, since each case starts from there and
    // the cells below must be empty again.
    board().MoveSlot(0, 8 - c.cells, 0, 8, 0.01f, engine::Ease::Linear);
    frames(3);
  }
  EXPECT_FLOAT_EQ(board().MoveSlot(0, 3, 0, 2, 0.4f, engine::Ease::Linear), 0.4f) << "a missing slot is no move";
}

TEST_F(BoardMotionTest, AQuarterTurnCarriesEachCornerToTheNextAndKeepsTheCandiesUpright) {
  struct Case {
    const char* name;
    int size;
    bool isGrid;
    bool clockwise;
    Cell from, to;  // the top-left corner and where it arrives
  };
  // The 3x3 square around (4, 4) covers 3 to 5 both ways, so its top-left (3, 5) goes to the
  // top-right (5, 5) clockwise and to the bottom-left (3, 3) the other way. With isGrid the 2x2
  // square covers 3 to 4 both ways and turns about the corner its four cells share, so (3, 4) goes
  // to (4, 4).
  const Case cases[] = {
      {"3x3 clockwise", 3, false, true, {3, 5}, {5, 5}},
      {"3x3 counter-clockwise", 3, false, false, {3, 5}, {3, 3}},
      {"2x2 about a corner, clockwise", 2, true, true, {3, 4}, {4, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InstallBoard(61, board_test::BoardText({}));
    Build(61, [&](game::MapBoardData& b) {
      game::MapDataRotationSlot g;
      g.centerX = 4;
      g.centerY = 4;
      g.size = c.size;
      g.isGrid = c.isGrid;
      g.isClockwork = c.clockwise;
      b.listRotationSlot.push_back(g);
    });
    RunUntilIdle();
    game::Chip* corner = chip(c.from.first, c.from.second);
    const int colour = board().boardData->chips[c.from.first][c.from.second];
    ASSERT_NE(corner, nullptr);
    // Stepped by hand instead of through RunRoutine, because the hold and the tilt can be seen
    // only while the turn is under way.
    engine::RoutineHandle h = gm().startRoutine(gm().DoRotationBoard(true));
    bool upright = true, held = false;
    for (int i = 0; i < 300 && h.running(); ++i) {
      frames(1);
      // held needs just one frame with play stopped and animate raised, whereas upright is lost
      // for good on the first tilted frame.
      held = held || (gm().animate > 0 && !gm().isPlaying);
      upright = upright && std::abs(corner->transform().rotation().z) < 1e-3f;
    }
    ASSERT_FALSE(h.running());
    EXPECT_TRUE(held) << "play is held while the group turns";
    EXPECT_TRUE(upright) << "the candy never tilts on the way";
    EXPECT_EQ(chip(c.to.first, c.to.second), corner);
    EXPECT_EQ(board().boardData->chips[c.to.first][c.to.second], colour);
    game::Slot* s = slot(c.to.first, c.to.second);
    // The slot must end directly under slotGroup, exactly on its cell and linked to the neighbours
    // of the new cell. For the counter-clockwise case the left neighbour (2, 3) lies outside the
    // square, so links across its border are covered too.
    EXPECT_EQ(s->transform().parent(), &board().slotGroup->transform());
    EXPECT_EQ(s->transform().position(), board().GetSlotPosition(c.to.first, c.to.second));
    EXPECT_EQ(s->nearSlot(game::Side::Left), slot(c.to.first - 1, c.to.second));
    ExpectCountersZero();
  }
}

TEST_F(BoardMotionTest, SquaresTurningInOnePassEachWriteOnlyTheirOwnCellsOfTheBoardData) {
  // Two squares turn at once; each noted the whole chip grid before its tween and wrote it all back
  // after it, so the later one put the other's cells back as they stood before the turn.
  InstallBoard(66, board_test::BoardText({}));
  Build(66, [](game::MapBoardData& b) {
    // The squares cover columns 1 to 3 and 5 to 7 in rows 3 to 5 and share no cell. The left one
    // turns clockwise and the right one the other way.
    for (int centre : {2, 6}) {
      game::MapDataRotationSlot g;
      g.centerX = centre;
      g.centerY = 4;
      g.size = 3;
      g.isClockwork = centre == 2;
      b.listRotationSlot.push_back(g);
    }
  });
  RunUntilIdle();
  engine::RoutineHandle h = gm().startRoutine(gm().DoRotationBoard(true));
  for (int i = 0; i < 300 && h.running(); ++i) frames(1);
  ASSERT_FALSE(h.running());
  RunUntilIdle();
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      ASSERT_NE(chip(x, y), nullptr);
      // Compared over the whole 9x9 board, so a stale entry shows up in either square and also in
      // the cells that did not turn.
      EXPECT_EQ(board().boardData->chips[x][y], chip(x, y)->id);
    }
  ExpectCountersZero();
}

TEST_F(BoardMotionTest, AGeneratorCellInATurningGroupHandsItsRoleToTheSlotArrivingOnIt) {
  InstallBoard(62, board_test::BoardText({{{5, 5}, "R:G"}}));
  Build(62, [](game::MapBoardData& b) {
    game::MapDataRotationSlot g;
    g.centerX = 4;
    g.centerY = 4;
    g.size = 3;
    b.listRotationSlot.push_back(g);
  });
  RunUntilIdle();
  // The group sets no direction, so this relies on clockwise being the default of
  // MapDataRotationSlot; the other way round, (3, 5) would go to (3, 3).
  game::Slot* arriving = slot(3, 5);  // clockwise: top-left goes to top-right
  game::Slot* leaving = slot(5, 5);
  ASSERT_NE(leaving->getComponent<game::SlotGenerator>(), nullptr);
  ASSERT_TRUE(RunRoutine(gm().DoRotationBoard(true)));
  EXPECT_EQ(slot(5, 5), arriving);
  EXPECT_TRUE(arriving->generator);
  EXPECT_FALSE(leaving->generator);
  // Read again after the turn, since the component may either be gone or remain switched off; both
  // mean that the slot no longer generates.
  auto* g = leaving->getComponent<game::SlotGenerator>();
  EXPECT_TRUE(g == nullptr || !g->enabled());
}

TEST_F(BoardMotionTest, ARailStepMovesEveryChipOneCellOnAndTheLastIntoTheFirst) {
  const std::vector<Cell> loop = {{2, 2}, {3, 2}, {3, 3}, {2, 3}};
  InstallBoard(63, board_test::BoardText({}));
  Build(63, [&](game::MapBoardData& b) {
    for (size_t i = 0; i < loop.size(); ++i) {
      // The modulo closes the ring: for i = 3 the next index is 4 % 4 = 0, so (2, 3) leads back to
      // (2, 2).
      const Cell a = loop[i], n = loop[(i + 1) % loop.size()];
      b.rail[a.first][a.second] = true;
      b.dicRailNextPosition.Set(game::BoardPosition(a.first, a.second), game::BoardPosition(n.first, n.second));
    }
  });
  RunUntilIdle();
  // A closed ring has no natural beginning, yet exactly one start slot must be listed for it.
  ASSERT_EQ(board().listRailStartSlot.size(), 1u);
  const auto before = ChipsAt(loop);
  // The level's first pass moves groups but leaves the rails for the player's first move.
  ASSERT_TRUE(RunRoutine(gm().DoDynamicBoardMotion(true)));
  EXPECT_EQ(ChipsAt(loop), before) << "the first pass stepped the rails";
  ASSERT_TRUE(RunRoutine(gm().DoMoveRailBoard()));
  for (size_t i = 0; i < loop.size(); ++i) {
    const Cell from = loop[i], to = loop[(i + 1) % loop.size()];
    EXPECT_EQ(chip(to.first, to.second), before.at(from)) << from.first << "," << from.second << " moved on";
    // The id in the map data has to move on together with the chip object, or the two would
    // disagree about the cell's colour.
    EXPECT_EQ(board().boardData->chips[to.first][to.second], before.at(from)->id);
  }
  ExpectSettled();
  ExpectCountersZero();
}

}  // namespace
