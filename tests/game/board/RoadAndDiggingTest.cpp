// The milk road (milk flows from the gate through the cells free of rock candy; the exit reached moves
// on to the next board or clears the level) and the digging board's scroll as the player digs.
#include <map>

#include "engine/render/Camera.h"
#include "game/board/BoardTestSupport.h"

namespace {

using board_test::BoardTest;

class RoadAndDiggingTest : public BoardTest {
 protected:
  // A level of several boards of one goal; road texts name each board's gates ("" for none).
  void InstallBoards(int gid, game::GoalTarget goal, const std::vector<std::string>& boards,
                     const std::vector<std::string>& roads = {}, const std::string& mapMode = "") {
    game::PacketGameLevelData h;
    h.gid = gid;
    h.game_mode = static_cast<int>(goal);
    h.map_mode = mapMode;
    h.collect_data = "N1:10";
    h.map_count = static_cast<int>(boards.size());
    h.move_count = 20;
    std::vector<game::PacketGameMapData> maps;
    for (size_t i = 0; i < boards.size(); ++i) {
      game::PacketGameMapData r;
      r.gid = gid;
      r.mid = static_cast<int>(i) + 1;
      r.board_data = boards[i];
      r.drop_block_prob = "25,25,25,25,0,0";
      if (i < roads.size()) r.road = roads[i];
      maps.push_back(r);
    }
    game::MapData::ReceiveServerGameData({h});
    game::MapData::ReceiveServerMapData(maps);
  }
  void Run(int n) { frames(n); }
  bool RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) frames(1);
    return done();
  }
  // Clears the rock candy of column x, as matches on it would.
  void ClearRockColumn(int x) {
    for (int y = 0; y < 9; ++y) slot(x, y)->RockCandyRemove();
  }
  // Starts the road's watch as a level start does, with play on.
  void StartRoad() {
    RunUntilIdle();
    gm().isPlaying = true;
    gm().isTurnResultEnd = true;
    gm().startRoutine(gm().BrisellaRoutine());
  }
};

// Gate in at the left of row 4, out at the right of row 4.
const std::string kRoad = "04:84";

TEST_F(RoadAndDiggingTest, MilkStopsAtRockCandyAndAClearedRoadClearsTheLastBoard) {
  InstallBoards(80, game::GoalTarget::Brisella, {board_test::BoardText({})}, {kRoad});
  Build(80, [](game::MapBoardData& b) {
    for (int y = 0; y < 9; ++y) b.rockCandyTile[5][y] = 1;
  });
  StartRoad();
  Run(240);
  for (int x = 0; x < 9; ++x) {
    SCOPED_TRACE(x);
    EXPECT_EQ(slot(x, 4)->IsFilledSweet, x < 5) << "milk fills up to the rock candy and no further";
  }
  EXPECT_FALSE(gm().isConnectedBrisella);
  EXPECT_FALSE(gm().isGameResult);

  ClearRockColumn(5);
  RunUntil([&] { return gm().isConnectedBrisella; }, 600);
  EXPECT_TRUE(gm().isConnectedOnlyBrisella);
  EXPECT_TRUE(gm().isConnectedBrisella);
  ASSERT_TRUE(RunUntil([&] { return gm().isGameResult; }, 600)) << "the road reached the exit of the last board";
  EXPECT_TRUE(gm().IsGameWin());
  EXPECT_TRUE(slot(8, 4)->IsFilledSweet);
  EXPECT_EQ(board().CurrentMapIndex, 0) << "the board index never runs past the last board";
}

TEST_F(RoadAndDiggingTest, MilkTakesADiagonalStepOnlyPastACornerWithMilk) {
  // A staircase: (0,4) -> (1,5) touches diagonally only; the corners (1,4) and (0,5) are rock.
  InstallBoards(81, game::GoalTarget::Brisella, {board_test::BoardText({})}, {kRoad});
  Build(81, [](game::MapBoardData& b) {
    for (int x = 1; x < 9; ++x)
      for (int y = 0; y < 9; ++y) b.rockCandyTile[x][y] = 1;
    b.rockCandyTile[0][5] = 1;
    b.rockCandyTile[1][5] = 0;
  });
  StartRoad();
  Run(240);
  EXPECT_TRUE(slot(0, 4)->IsFilledSweet);
  EXPECT_FALSE(slot(1, 5)->IsFilledSweet) << "both corner cells are dry: the diagonal is shut";
  slot(0, 5)->RockCandyRemove();
  Run(240);
  EXPECT_TRUE(slot(0, 5)->IsFilledSweet);
  EXPECT_TRUE(slot(1, 5)->IsFilledSweet) << "a straight step opens the way";
}

TEST_F(RoadAndDiggingTest, AConnectedRoadMovesOnToTheNextBoardWithTheCameraSliding) {
  InstallBoards(82, game::GoalTarget::Brisella, {board_test::BoardText({}), board_test::BoardText({})}, {kRoad, kRoad});
  Build(82, [](game::MapBoardData& b) { b.rockCandyTile[8][4] = 1; });
  StartRoad();
  engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  const engine::Vec3 camBefore = cam->transform().position();
  const engine::Vec3 groupBefore = board().slotGroup->transform().position();
  Run(120);
  EXPECT_FALSE(gm().isConnectedBrisella);
  ClearRockColumn(8);
  bool held = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        held = held || gm().IsMovingNextMap;
        return board().CurrentMapIndex == 1 && !gm().IsMovingNextMap && !gm().isConnectedBrisella;
      },
      900));
  EXPECT_TRUE(held);
  EXPECT_FALSE(gm().isGameResult) << "a board with a board after it only moves on";
  EXPECT_EQ(game::MapData::main->currentBoardDataIndex, 1);
  EXPECT_NEAR(cam->transform().position().x - camBefore.x, 680, 0.5) << "the exit was on the right";
  EXPECT_NEAR(board().slotGroup->transform().position().x - groupBefore.x, 680, 0.5) << "the new board lies beyond";
  EXPECT_EQ(board().oldSlotGroup.get(), nullptr);
  ASSERT_NE(slot(0, 4), nullptr);
  EXPECT_FALSE(slot(8, 4)->IsFilledSweet) << "the new board starts dry";
  ASSERT_TRUE(RunUntil([&] { return gm().isGameResult; }, 900)) << "the second road clears the level";
  EXPECT_TRUE(gm().IsGameWin());
}

// Window of dig blocks on row `row` (plain dirt of one hit point), the rest candies; one dig board below.
std::string DigWindow(int row) {
  std::map<std::pair<int, int>, std::string> cells;
  for (int x = 0; x < 9; ++x) cells[{x, row}] = "O8.N1";
  return board_test::BoardText(cells);
}

TEST_F(RoadAndDiggingTest, TheDiggingConditionFollowsTheHighestDigBlock) {
  const struct {
    int row;
    bool scrolls;
    float time;
    engine::Ease ease;
  } cases[] = {
      {0, true, 0.3f, engine::Ease::Linear},
      {1, true, 0.3f, engine::Ease::Linear},
      {2, true, 1.f, engine::Ease::OutBounce},
      {3, false, 1.f, engine::Ease::OutBounce},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    InstallBoards(83, game::GoalTarget::Digging, {DigWindow(c.row), board_test::BoardText({})});
    Build(83);
    EXPECT_EQ(board().SearchHighestDigBlock(), c.row);
    EXPECT_EQ(gm().CheckDiggingCondition(), c.scrolls);
    EXPECT_FLOAT_EQ(gm().movingSlotTime, c.time);
    EXPECT_EQ(gm().movingSlotEase, c.ease);
  }
}

TEST_F(RoadAndDiggingTest, TheBoardScrollsALineAtATimeUntilTheDirtIsFarEnoughUp) {
  // Dirt on row 1: one scroll lifts it to row 2 (still low: one more), the next to row 3 (stop).
  // The dig map's top rows, the first to come in, carry rock candy in column 4.
  InstallBoards(84, game::GoalTarget::Digging,
                {DigWindow(1), board_test::BoardText({{{4, 8}, "R:B1"}, {{4, 7}, "R:B2"}})});
  Build(84);
  RunUntilIdle();
  game::Slot* bottom = slot(4, 0);
  engine::Ref<game::Slot> top = slot(4, 8);
  ASSERT_NE(bottom, nullptr);
  engine::RoutineHandle h = board().startRoutine(board().ProcessDigMoveNextLine());
  bool held = false;
  for (int i = 0; i < 900 && h.running(); ++i) {
    frames(1);
    held = held || (board().isProcessDigBoard && gm().animate > 0);
  }
  ASSERT_FALSE(h.running());
  EXPECT_TRUE(held);
  EXPECT_EQ(game::MapData::main->currentLineDataIndex, 2);
  EXPECT_EQ(board().SearchHighestDigBlock(), 3);
  EXPECT_EQ(slot(4, 2), bottom) << "the old bottom row rose two lines";
  EXPECT_EQ(slot(4, 2)->transform().position(), board().GetSlotPosition(4, 2));
  EXPECT_FALSE(top) << "the old top row left the window, its slot gone";
  EXPECT_NE(slot(4, 0), nullptr) << "new lines came in at the bottom";
  EXPECT_NE(chip(4, 0), nullptr);
  EXPECT_TRUE(slot(4, 1)->IsExistRockCandy()) << "the lines bring their rock candy";
  EXPECT_TRUE(slot(4, 0)->IsExistRockCandy());
  Crush(4, 0);
  EXPECT_TRUE(slot(4, 0)->IsExistRockCandy()) << "two levels";
  EXPECT_EQ(board().boardData->rockCandyTile[4][0], 1);
  EXPECT_FALSE(board().isProcessDigBoard);
  RunUntilIdle();
  ExpectCountersZero();
}

TEST_F(RoadAndDiggingTest, TheMatchEndStepScrollsADiggingBoardToo) {
  // The board pass asks for the scroll; the match-end step (which nothing starts) does the same.
  InstallBoards(85, game::GoalTarget::Digging, {DigWindow(1), board_test::BoardText({})});
  Build(85);
  RunUntilIdle();
  engine::RoutineHandle h = gm().startRoutine(gm().DoMatchEndProcess());
  for (int i = 0; i < 900 && h.running(); ++i) frames(1);
  ASSERT_FALSE(h.running());
  EXPECT_EQ(game::MapData::main->currentLineDataIndex, 2);
  EXPECT_EQ(board().SearchHighestDigBlock(), 3);
}

// Sideways digging: the window slides a column at a time and the dig map comes in at the far edge.
// Dirt on one column of the window, the top row drop generators; the dig map is all candies but
// for dirt on row 4 of its first two columns to come in.
TEST_F(RoadAndDiggingTest, ASidewaysBoardScrollsAColumnAtATimeAndPlaysOn) {
  const struct {
    int direction;
    int dirt;   // the window's dirt column, one short of far enough
    int step;   // where the slots go
    int enter;  // the column the dig map comes in at
    int mapFirst, mapSecond;
  } cases[] = {
      {4, 7, -1, 8, 0, 1},  // digging right: the slots slide left
      {3, 1, +1, 0, 8, 7},  // digging left: the slots slide right
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.direction);
    testing_support::BoardCells window, map;
    for (int y = 0; y < 9; ++y) window[{c.dirt, y}] = "O8.N1";
    for (int x = 0; x < 9; ++x) window[{x, 8}] = x == c.dirt ? "O8.N1:G" : "R:G";
    map[{c.mapFirst, 4}] = map[{c.mapSecond, 4}] = "O8.N1";
    InstallBoards(86, game::GoalTarget::Digging, {board_test::BoardText(window), board_test::BoardText(map)}, {},
                  "Direction:" + std::to_string(c.direction));
    Build(86);
    RunUntilIdle();
    ASSERT_EQ(game::MapData::main->diggingScrollDirection, c.direction);
    EXPECT_EQ(board().SearchHighestDigBlock(), 1);
    const int leaving = c.enter == 8 ? 0 : 8;
    engine::Ref<game::Slot> gone = slot(leaving, 4);
    game::Slot* mover = slot(4 - 2 * c.step, 4);
    engine::RoutineHandle h = board().startRoutine(board().ProcessDigMoveNextLine());
    for (int i = 0; i < 900 && h.running(); ++i) frames(1);
    ASSERT_FALSE(h.running());
    EXPECT_EQ(game::MapData::main->currentLineDataIndex, 2);
    EXPECT_EQ(board().SearchHighestDigBlock(), 3) << "the dirt is far enough in: no third scroll";
    EXPECT_EQ(slot(4, 4), mover) << "two columns on";
    EXPECT_FALSE(gone) << "the leaving column's slots are gone";
    EXPECT_EQ(board().boardData->blocks[c.enter + c.step][4], game::IBlockType::Digging_HP1)
        << "the map's first column";
    EXPECT_EQ(board().boardData->blocks[c.enter][4], game::IBlockType::Digging_HP1) << "the map's second column";
    EXPECT_NE(board().GetBlock(c.enter, 4), nullptr);

    RunUntilIdle();
    ExpectCountersZero();
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        game::Slot* s = slot(x, y);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->transform().localPosition(), board().GetSlotPosition(x, y));
        EXPECT_TRUE(chip(x, y) || board().GetBlock(x, y)) << "no hole in the window";
      }
    // The cells that came in are played like any other: a cleared top cell of the new column refills.
    Crush(c.enter, 8);
    RunUntilIdle();
    EXPECT_NE(chip(c.enter, 8), nullptr) << "the generator stays on its cell as the slots slide";
    Crush(leaving, 8);
    RunUntilIdle();
    EXPECT_NE(chip(leaving, 8), nullptr);
    ExpectCountersZero();
  }
}

}  // namespace
