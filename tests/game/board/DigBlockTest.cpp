// Dirt blocks of the digging boards: one hit point per event, and what each kind does as it breaks
// (a candy or treasure to its goal, a bomb's blast, five moves, a column blast).
#include <map>

#include "game/board/BoardTestSupport.h"
#include "game/board/blockers/Dig.h"
#include "game/foundation/Side.h"

namespace {

using board_test::BoardTest;
using game::IBlockType;

class DigBlockTest : public BoardTest {
 protected:
  // The cells on a board whose goal asks for three digging candies.
  void BuildCells(const std::map<std::pair<int, int>, std::string>& cells) {
    game::PacketGameLevelData h;
    h.gid = 95;
    h.game_mode = static_cast<int>(game::GoalTarget::Score);
    h.collect_data = "O8:3";
    h.map_count = 1;
    h.move_count = 20;
    game::PacketGameMapData r;
    r.gid = 95;
    r.mid = 1;
    r.board_data = board_test::BoardText(cells);
    r.drop_block_prob = "25,25,25,25,0,0";
    game::MapData::ReceiveServerGameData({h});
    game::MapData::ReceiveServerMapData({r});
    Build(95);
    const auto candy = static_cast<size_t>(game::CollectBlockType::DiggingCandy);
    gm().countOfEachTargetCount[candy] = gm().countOfEachTargetCountPreValue[candy] = 3;
    RunUntilIdle();
  }
  IBlockType At(int x, int y) { return board().boardData->blocks[x][y]; }
  // One hit in a new board event.
  void Hit(int x, int y) {
    ++gm().eventCount;
    board().BlockCrush(x, y, false, -1, -1);
  }
};

TEST_F(DigBlockTest, DirtLosesOneHitPointPerEventAndLeavesItsCellOpen) {
  BuildCells({{{4, 4}, "O8.N2"}});
  auto* dig = dynamic_cast<game::Dig*>(board().GetBlock(4, 4));
  ASSERT_NE(dig, nullptr);
  EXPECT_EQ(dig->level, 2);
  EXPECT_EQ(At(4, 4), IBlockType::Digging_HP2);
  EXPECT_FALSE(slot(4, 4)->gravity) << "nothing falls through dirt";
  Hit(4, 4);
  board().BlockCrush(4, 4, false, -1, -1);  // the same event again
  EXPECT_EQ(dig->level, 1) << "one hit point per event";
  EXPECT_EQ(dig->gameObject()->findChild("Lv1")->activeSelf(), true);
  EXPECT_EQ(dig->gameObject()->findChild("Lv2")->activeSelf(), false);
  Hit(4, 4);
  RunUntilIdle();
  EXPECT_EQ(At(4, 4), IBlockType::None);
  EXPECT_EQ(board().GetBlock(4, 4), nullptr);
  EXPECT_TRUE(slot(4, 4)->gravity);
  EXPECT_NE(chip(4, 4), nullptr) << "a candy falls into the dug cell";
  ExpectCountersZero();
}

TEST_F(DigBlockTest, EachKindActsAsItBreaks) {
  // The block under test at (4, 4); plain dirt of one hit point as witnesses around it.
  const std::map<std::pair<int, int>, std::string> witnesses = {
      {{5, 5}, "O8.N1"}, {{4, 6}, "O8.N1"}, {{7, 4}, "O8.N1"}, {{4, 8}, "O8.N1"}, {{4, 0}, "O8.N1"}};
  struct Case {
    const char* name;
    const char* token;
    std::vector<std::pair<int, int>> broken, kept;
    int moreMoves;
    int candiesLeft;
  };
  const Case cases[] = {
      {"plain dirt", "O8.N1", {}, {{5, 5}, {4, 6}, {7, 4}, {4, 8}}, 0, 3},
      {"digging candy", "O8.N1.C1", {}, {{5, 5}}, 0, 2},
      {"bomb: the 3x3 and two cells out", "O8.N1.B1", {{5, 5}, {4, 6}}, {{7, 4}, {4, 8}, {4, 0}}, 0, 3},
      {"five moves", "O8.N1.B2", {}, {{5, 5}, {4, 6}}, 5, 3},
      {"column blast", "O8.N1.B3", {{4, 6}, {4, 8}, {4, 0}}, {{5, 5}, {7, 4}}, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto cells = witnesses;
    cells[{4, 4}] = c.token;
    BuildCells(cells);
    const int moves = gm().moveCount;
    ASSERT_NE(dynamic_cast<game::Dig*>(board().GetBlock(4, 4)), nullptr);
    Hit(4, 4);
    frames(60);  // a buried piece waits half a second before the block goes
    RunUntilIdle();
    EXPECT_EQ(At(4, 4), IBlockType::None);
    for (auto [x, y] : c.broken) EXPECT_EQ(At(x, y), IBlockType::None) << x << "," << y << " is caught";
    for (auto [x, y] : c.kept) EXPECT_EQ(At(x, y), IBlockType::Digging_HP1) << x << "," << y << " is out of reach";
    EXPECT_EQ(gm().moveCount - moves, c.moreMoves);
    EXPECT_EQ(gm().countOfEachTargetCount[static_cast<size_t>(game::CollectBlockType::DiggingCandy)], c.candiesLeft);
    ExpectCountersZero();
  }
}

TEST_F(DigBlockTest, ABlastHitsNoDrinkAsAColourOfItsOwn) {
  // A drink takes only hits of its colour; a blast has none, so a red drink in its reach stays whole.
  const struct {
    const char* name;
    const char* token;
    std::pair<int, int> drink;
  } cases[] = {{"bomb", "O8.N1.B1", {5, 5}}, {"column blast", "O8.N1.B3", {4, 6}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BuildCells({{{4, 4}, c.token}, {c.drink, "O11.1.H1"}});
    const auto [dx, dy] = c.drink;
    ASSERT_EQ(At(dx, dy), IBlockType::SpriteDrink_1_HP1);
    Hit(4, 4);
    RunUntilIdle();
    EXPECT_EQ(At(4, 4), IBlockType::None);
    EXPECT_EQ(At(dx, dy), IBlockType::SpriteDrink_1_HP1);
    ExpectCountersZero();
  }
}

TEST_F(DigBlockTest, ABlastsCrushSidePointsAwayFromItsCentre) {
  using game::Side;
  const struct {
    int x, y;
    Side side;
  } cases[] = {{-1, 0, Side::Left}, {2, 0, Side::Right}, {0, 2, Side::Top}, {0, -1, Side::Bottom}, {2, 1, Side::Right},
               {-1, -2, Side::Bottom}, {0, 0, Side::Null}};
  for (const auto& c : cases) EXPECT_EQ(game::Dig::FindRollingDirection(c.x, c.y), c.side) << c.x << "," << c.y;
  for (int i = 0; i < 20; ++i) {
    const Side s = game::Dig::FindRollingDirection(1, -1);
    EXPECT_TRUE(s == Side::Right || s == Side::Bottom) << "a diagonal offset takes one of its two sides";
  }
}

}  // namespace
