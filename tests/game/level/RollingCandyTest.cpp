// Candy chips through the real input, board and level controller: what each candy-chip pair of the
// combination table clears, where a rolling candy stops (holes, blockers, pockets, the edge), which
// way a crushed candy chip rolls, how long cells stay closed under a roll, and how levels and
// generators place candy chips.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "game/board/blockers/Pocket.h"
#include "game/board/combos/BombMixEffect.h"
#include "game/board/combos/LargeCandyMixEffect.h"
#include "game/board/combos/RainbowChipMixEffect.h"
#include "game/board/combos/SmallCandyMixEffect.h"
#include "game/gamedata/CollectBlockType.h"
#include "game/level/CombinationTestSupport.h"

namespace {

using combo_test::Cell;
using combo_test::Cells;
using combo_test::Rect;
using combo_test::Union;
using game::ChipType;
using game::Side;

Cells Without(Cells a, const Cells& b) {
  for (const Cell& c : b) a.erase(c);
  return a;
}

class RollingCandyTest : public combo_test::CombinationFixture {
 protected:
  void PlayLevel(const testing_support::BoardCells& cells, const std::string& collect = "") {
    InstallLevel(86, combo_test::StillBoard(cells), collect, 20);
    StartLevel(86);
    ASSERT_TRUE(RunUntilTakesInput());
  }
  // Seconds from a swipe's first travel until the board's rolling counter is back at 0.
  double RollTime(int x, int y, Side side) {
    const engine::Vec2 from = CellPoint(x, y);
    const engine::Vec2 to = CellPoint(x + game::Utils::SideOffsetX(side), y + game::Utils::SideOffsetY(side));
    engine::Input::injectPointerDown(from);
    frames(1);
    engine::Input::injectPointerMove(to);
    frames(1);
    const double start = engine::Time::timeAsDouble();
    while (gm().rolling == 0 && engine::Time::timeAsDouble() < start + 1) frames(1);
    EXPECT_GT(gm().rolling, 0) << "the swipe set no roll off";
    while (gm().rolling > 0 && engine::Time::timeAsDouble() < start + 10) frames(1);
    const double took = engine::Time::timeAsDouble() - start;
    engine::Input::injectPointerUp(to);
    frames(1);
    return took;
  }
  std::map<Cell, game::Chip*> ChipsOf(const Cells& cells) {
    std::map<Cell, game::Chip*> out;
    for (const Cell& c : cells) out[c] = chip(c.first, c.second);
    return out;
  }
};

TEST_F(RollingCandyTest, EachCandyChipPairClearsItsCells) {
  // The pairs stand in the top row of the still board, so what they clear stays empty.
  struct Case {
    const char* pair;
    testing_support::BoardCells cells;
    Cell swiped;
    Side side;
    Cells cleared;
  };
  const Cells row8 = Rect(0, 8, 8, 8);
  const Case cases[] = {
      // The large candy starts on (2, 8) and stops on x = 7, a cell from the edge: the opening crush
      // takes columns 1-3, the steps columns 4-8 (the top two rows are on the board).
      {"candy chip + candy chip", {{{1, 8}, "N0L"}, {{2, 8}, "N0L"}}, {1, 8}, Side::Right, Rect(1, 7, 8, 8)},
      // A row from the top, rolling up: no step, the block crushed where it stands (twice).
      {"candy chips rolling up from the second row", {{{4, 6}, "N0L"}, {{4, 7}, "N0L"}}, {4, 6}, Side::Top,
       Rect(3, 6, 5, 8)},
      // In the top row, rolling up: the opening crush only.
      {"candy chips rolling up from the top row", {{{4, 7}, "N0L"}, {{4, 8}, "N0L"}}, {4, 7}, Side::Top,
       Rect(3, 7, 5, 8)},
      // The small candy rolls from (4, 8) to the edge with the line bomb and ends in a cross there.
      {"candy chip + horizontal line bomb", {{{3, 8}, "N0L"}, {{4, 8}, "N5H"}}, {3, 8}, Side::Right,
       Union(row8, Rect(8, 0, 8, 8))},
      {"candy chip + vertical line bomb", {{{3, 8}, "N0L"}, {{4, 8}, "N5V"}}, {3, 8}, Side::Right,
       Union(row8, Rect(8, 0, 8, 8))},
      // Swiped the other way: the effect takes the candy chip's cell and rolls left.
      {"line bomb onto candy chip", {{{3, 8}, "N0L"}, {{4, 8}, "N5H"}}, {4, 8}, Side::Left,
       Union(row8, Rect(0, 0, 0, 8))},
      // The bomb goes off where the roll stopped: (8, 8) with the parts of its area on the board.
      {"candy chip + bomb", {{{3, 8}, "N0L"}, {{4, 8}, "N5B"}}, {3, 8}, Side::Right,
       Union(Rect(3, 8, 8, 8), Cells{{8, 7}, {8, 6}, {7, 7}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pair);
    PlayLevel(c.cells);
    SwipeToward(c.swiped.first, c.swiped.second, c.side);
    ExpectHandedBack();
    EXPECT_EQ(gm().moveCount, 19) << "the combination used one move";
    EXPECT_EQ(EmptyCells(), c.cleared);
  }
}

TEST_F(RollingCandyTest, CandyChipAndRainbowEndInASweepOfTheCommonestColourWhereTheRollStopped) {
  PlayLevel({{{3, 8}, "N0L"}, {{4, 8}, "N0W"}});
  // What stands outside the roll's path (row 8 from the pair on), by colour.
  auto colours = [this] {
    std::map<int, int> out;
    for (game::Slot* s : board().AllSlots())
      if (game::Chip* c = s->GetChip(); c && !(s->y == 8 && s->x >= 3)) ++out[c->id];
    return out;
  };
  const std::map<int, int> before = colours();
  auto sweeping = [] {
    for (engine::GameObject* go : game::BoardPools::Get(game::BoardPools::kBlocks)->spawned())
      if (go->getComponent<game::RainbowChipMixEffect>()) return true;
    return false;
  };
  SwipeToward(3, 8, Side::Right);
  int frame = 0;
  for (; frame < 300 && !sweeping(); ++frame) frames(1);
  ASSERT_TRUE(sweeping()) << "no colour sweep followed the roll";
  EXPECT_NEAR(frame * engine::Time::deltaTime(), 5 * game::SmallCandyMixEffect::RollingMoveDelay, 0.15)
      << "the sweep starts where the roll stopped, after its four steps";
  // The commonest colour goes (its last pieces land just after the sweep lets go); nothing of the
  // others has gone by then.
  int commonest = -1;
  for (const auto& [colour, n] : before)
    if (commonest == -1 || n > before.at(commonest)) commonest = colour;
  for (const auto& [colour, n] : before)
    ASSERT_TRUE(colour == commonest || n < before.at(commonest)) << "the fixture has two commonest colours";
  for (int i = 0; i < 300 && colours()[commonest] > 0; ++i) frames(1);
  std::map<int, int> after = colours();
  EXPECT_EQ(after[commonest], 0) << "the sweep left pieces of colour " << commonest;
  for (const auto& [colour, n] : before)
    if (colour != commonest) EXPECT_EQ(after[colour], n) << "colour " << colour;
  ExpectHandedBack();
}

TEST_F(RollingCandyTest, ARollStopsAtHolesAndTheEdgeCrushesBlockersAndDropsIntoPockets) {
  // A candy chip on (2, 8) swiped toward the plain candy on its right rolls off without a swap.
  struct Case {
    const char* path;
    testing_support::BoardCells cells;
    std::string collect;
    Cells cleared;
  };
  const Case cases[] = {
      {"open row: to the edge", {}, "", Rect(2, 8, 8, 8)},
      {"a hole stops it in front", {{{6, 8}, "0"}}, "", Rect(2, 8, 5, 8)},
      // The jail takes the hit; its candy stays and the roll goes on.
      {"a jail is hit, not a stop", {{{5, 8}, "N5:O1"}}, "", Without(Rect(2, 8, 8, 8), {{5, 8}})},
      {"a wall is no stop", {{{5, 8}, "N1:WV"}, {{6, 8}, "N2:WH"}}, "", Rect(2, 8, 8, 8)},
      // The pocket's cell has no candy of its own; the roll ends in it.
      {"a pocket takes it", {{{6, 8}, "O12"}}, "N0P:2", Rect(2, 8, 6, 8)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    testing_support::BoardCells cells = c.cells;
    cells.emplace(Cell{2, 8}, "N0L");
    PlayLevel(cells, c.collect);
    SwipeToward(2, 8, Side::Right);
    // The pocket's piece flies to its goal for a while after the roll.
    if (!c.collect.empty()) Wait(3);
    ExpectHandedBack();
    EXPECT_EQ(gm().moveCount, 19) << "the roll used one move";
    EXPECT_EQ(EmptyCells(), c.cleared);
    if (!c.collect.empty()) {
      EXPECT_EQ(gm().countOfEachTargetCountPreValue[static_cast<size_t>(game::CollectBlockType::PocketCandy)], 1);
      EXPECT_NE(dynamic_cast<game::Pocket*>(slot(6, 8)->GetBlock()), nullptr) << "the pocket stays";
    }
    if (c.cells.count({5, 8}) && c.cells.at({5, 8}) == "N5:O1") {
      EXPECT_EQ(slot(5, 8)->GetBlock(), nullptr) << "the jail was broken";
      ASSERT_NE(chip(5, 8), nullptr);
      EXPECT_EQ(chip(5, 8)->id, level_test::kBlue);
    }
  }
}

TEST_F(RollingCandyTest, TheLargeCandyRollsOverHolesAndBlockersAndPassesPockets) {
  PlayLevel({{{1, 8}, "N0L"}, {{2, 8}, "N0L"}, {{5, 7}, "0"}, {{6, 8}, "O12"}, {{4, 7}, "N5:O1"}}, "N0P:2");
  SwipeToward(1, 8, Side::Right);
  ExpectHandedBack();
  // The hole is no cell; the pocket cell never held a candy; the jail's candy stays.
  EXPECT_EQ(EmptyCells(), Without(Rect(1, 7, 8, 8), {{5, 7}, {4, 7}}));
  EXPECT_EQ(slot(4, 7)->GetBlock(), nullptr);
  EXPECT_EQ(gm().countOfEachTargetCountPreValue[static_cast<size_t>(game::CollectBlockType::PocketCandy)], 2)
      << "a large candy drops nothing into a pocket";
}

TEST_F(RollingCandyTest, ARollTakesAFifthOfASecondPerCell) {
  struct Case {
    const char* what;
    testing_support::BoardCells cells;
    Cell swiped;
    double seconds;
  };
  const Case cases[] = {
      // Three cells from the right edge: three steps.
      {"small candy, three cells", {{{5, 8}, "N0L"}}, {5, 8}, 0.6},
      // The large candy: 0.3 s to start, the opening crush, 0.2 s, then five steps from x = 2 to 7.
      {"large candy, five steps", {{{1, 8}, "N0L"}, {{2, 8}, "N0L"}}, {1, 8}, 0.3 + 0.2 + 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayLevel(c.cells);
    const double t = RollTime(c.swiped.first, c.swiped.second, Side::Right);
    // The large candy starts after the swap's animation; a few frames either way for the waits.
    const double swap = c.cells.size() == 2 ? game::AnimationAssistant::main->swapDuration : 0;
    EXPECT_NEAR(t, c.seconds + swap, 0.07);
    ExpectHandedBack();
  }
}

TEST_F(RollingCandyTest, ARollAgainstTheFallHoldsItsCellsClosedUntilItEnds) {
  // Up column 4 from the bottom: every cell it passes stays closed, so nothing falls in behind it
  // and the candy clears the whole column. Rolling across the fall, cells close only for a moment.
  PlayLevel({{{4, 0}, "N0L"}});
  SwipeToward(4, 0, Side::Top);
  Wait(0.7);
  EXPECT_GT(gm().rolling, 0);
  for (int y = 0; y <= 2; ++y) EXPECT_TRUE(slot(4, y)->isPausingGravity) << "cell 4," << y;
  ExpectHandedBack();
  EXPECT_EQ(EmptyCells(), Rect(4, 0, 4, 8));

  PlayLevel({{{0, 4}, "N0L"}});
  SwipeToward(0, 4, Side::Right);
  Wait(0.9);
  EXPECT_FALSE(slot(1, 4)->isPausingGravity) << "a cell passed 0.2 s ago is open again";
  ExpectHandedBack();
}

TEST_F(RollingCandyTest, ACrushedCandyChipRollsAcrossTheCrush) {
  // Crushed from the side it rolls up or down its column; crushed from above, along its row.
  struct Case {
    Side crush;
    bool vertical;
  };
  for (const Case& c : {Case{Side::Right, true}, Case{Side::Left, true}, Case{Side::Top, false}, Case{Side::Bottom, false}})
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(c.crush)) + " seed " + std::to_string(seed));
      PlayLevel({{{4, 4}, "N0L"}});
      // Untouched by a roll across the crush: the rest of the row for a roll up or down; the column
      // below for a roll along the row (the column above falls into the chip's cell).
      const Cells row = Without(Rect(0, 4, 8, 4), {{4, 4}});
      const Cells untouched = c.vertical ? row : Rect(4, 0, 4, 3);
      const Cells line = c.vertical ? Without(Rect(4, 0, 4, 8), {{4, 4}}) : row;
      const auto before = ChipsOf(untouched);
      const auto lineBefore = ChipsOf(line);
      engine::Random::seed(seed);
      board().SlotCrush(4, 4, false, game::ScoreType::ChipCrushByItemBlock, true, 0, -1, c.crush, false, -1);
      EXPECT_GT(gm().rolling, 0);
      ExpectHandedBack();
      EXPECT_EQ(ChipsOf(untouched), before) << "the roll went along the crush";
      int changed = 0;
      for (const auto& [cell, chipBefore] : lineBefore) changed += chip(cell.first, cell.second) != chipBefore;
      EXPECT_GE(changed, 4) << "the roll crushed no run of its line";
    }
}

TEST_F(RollingCandyTest, ARolledCandyMeetingAFreeCandyChipBecomesALargeCandyWithoutAGap) {
  // The small candy from (1, 8) meets the candy chip on (4, 8): the large candy rolls on from there.
  PlayLevel({{{1, 8}, "N0L"}, {{4, 8}, "N0L"}, {{6, 8}, "N5:O1"}});
  engine::Input::injectPointerDown(CellPoint(1, 8));
  frames(1);
  engine::Input::injectPointerMove(CellPoint(2, 8));
  bool fell = false, gap = false, large = false;
  for (int i = 0; i < 200; ++i) {
    frames(1);
    if (gm().rolling == 0) fell = true;
    if (fell && gm().rolling > 0) gap = true;
    for (engine::GameObject* go : game::BoardPools::Get(game::BoardPools::kBlocks)->spawned())
      if (go->getComponent<game::LargeCandyMixEffect>()) large = true;
  }
  engine::Input::injectPointerUp(CellPoint(2, 8));
  EXPECT_TRUE(large);
  EXPECT_FALSE(gap) << "the hand-over let the rolling counter fall to 0";
  ExpectHandedBack();
  // The large candy stopped on x = 7: columns 3-8 of the top two rows, with the start of the small
  // roll; the jail on its way is broken and its candy crushed at the stop.
  EXPECT_EQ(EmptyCells(), Union(Rect(1, 8, 8, 8), Rect(3, 7, 8, 7)));
  EXPECT_EQ(slot(6, 8)->GetBlock(), nullptr);
}

TEST_F(RollingCandyTest, ACandyChipAndBombHoldEveryFallWhileTheyFuseAndCloseNeitherCell) {
  PlayLevel({{{3, 4}, "N0L"}, {{4, 4}, "N5B"}});
  SwipeToward(3, 4, Side::Right);
  // The swap's animation, then the fusing: a second of no candy falling anywhere.
  Wait(game::AnimationAssistant::main->swapDuration + 0.5);
  EXPECT_TRUE(gm().isLockDrop);
  EXPECT_EQ(gm().rolling, 0) << "the roll starts only once the bomb has fused";
  EXPECT_FALSE(slot(3, 4)->isPausingGravity);
  EXPECT_FALSE(slot(4, 4)->isPausingGravity);
  EXPECT_EQ(chip(3, 4), nullptr) << "the swiped candy chip's cell waits for the drop lock";
  Wait(0.6);
  EXPECT_FALSE(gm().isLockDrop);
  EXPECT_GT(gm().rolling, 0);
  ExpectHandedBack();
  EXPECT_NE(chip(3, 4), nullptr) << "the cell the candy chip left refilled";
}

TEST_F(RollingCandyTest, OnAJellyLevelEveryCellAfterTheFirstPaintedOneIsPainted) {
  // Rolling right along the top row from (2, 8); only (4, 8) is painted to begin with.
  for (const char* large : {"", "large"}) {
    SCOPED_TRACE(*large ? "large candy" : "small candy");
    testing_support::BoardCells cells{{{2, 8}, "N0L"}, {{4, 8}, "N2:J"}};
    if (*large) cells.emplace(Cell{1, 8}, "N0L");
    InstallLevel(88, combo_test::StillBoard(cells), "J:60", 20, level_test::kPatternRefill, game::GoalTarget::Jelly);
    StartLevel(88);
    ASSERT_TRUE(RunUntilTakesInput());
    SwipeToward(*large ? 1 : 2, 8, Side::Right);
    ExpectHandedBack();
    EXPECT_FALSE(slot(3, 8)->IsPaintedJelly);
    for (int x = 4; x <= 8; ++x) EXPECT_TRUE(slot(x, 8)->IsPaintedJelly) << "cell " << x << ",8";
  }
}

TEST_F(RollingCandyTest, LevelsAndGeneratorsPlaceCandyChips) {
  // The level text's candy chip and a generator whose fixed list begins with one.
  game::PacketGameLevelData h = level_test::Header(87, game::GoalTarget::Score, "", 1, 20, {1000, 3000, 5000});
  game::PacketGameMapData r = level_test::BoardRecord(level_test::PatternBoard({{{2, 2}, "N0L"}}), 87);
  r.drop_block_prob = level_test::kPatternRefill;
  r.drop = "48=N0L";
  game::MapData::ReceiveServerGameData({h});
  game::MapData::ReceiveServerMapData({r});
  StartLevel(87);
  ASSERT_TRUE(RunUntilTakesInput());
  EXPECT_EQ(At(2, 2).first, ChipType::CandyChip);
  // The first piece the generator makes falls into the cleared top cell.
  board().SlotCrush(4, 8, false, game::ScoreType::ChipCrushByItemBlock, true, 0, -1, Side::Null, false, -1);
  Wait(1);
  ASSERT_TRUE(RunUntilTakesInput());
  EXPECT_EQ(At(4, 8).first, ChipType::CandyChip);
}

}  // namespace
