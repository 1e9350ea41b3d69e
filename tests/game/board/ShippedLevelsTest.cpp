// Every shipped level's first board: built, settled, a column crushed, refilled and settled again.
#include <filesystem>

#include "game/board/BlockInterface.h"
#include "game/board/BoardTestSupport.h"
#include "game/gamedata/ServerDataTable.h"

namespace {

using board_test::BoardTest;

// Runs every level found in the tables through build, settle, crush and refill, and skips itself
// when the tables are absent. Each level starts from a reset fixture with the tables loaded again,
// so nothing carries over from the level before.
TEST_F(BoardTest, EveryShippedBoardRefillsAndComesToRest) {
  const auto tables = std::filesystem::path(SWEETMATCH_SOURCE_ASSETS) / "table";
  if (!std::filesystem::exists(tables / "MapData.json")) GTEST_SKIP() << "no shipped level tables";
  std::vector<int> levels;
  {
    std::string error;
    ASSERT_TRUE(game::LevelTables::Load(tables.string(), error)) << error;
    // The ids are copied out because the loop below loads the tables again, which must not disturb
    // the container being walked.
    for (auto& [gid, header] : game::MapData::dicServerGameData) levels.push_back(gid);
  }
  ASSERT_FALSE(levels.empty());
  // Blockers that hold no candy (crackers, dirt) leave their cells empty.
  auto CellsWithoutChips = [this] {
    std::vector<std::pair<int, int>> cells;
    for (game::Slot* s : board().AllSlots())
      if (game::BlockInterface* b = s->GetBlock(); b && !game::MapData::IsBlockTypeIncludingChip(b->blockType))
        cells.emplace_back(s->x, s->y);
    return cells;
  };
  for (int gid : levels) {
    SCOPED_TRACE("level " + std::to_string(gid));
    TearDown();
    SetUp();
    std::string error;
    ASSERT_TRUE(game::LevelTables::Load(tables.string(), error)) << error;
    Build(gid);
    RunUntilIdle();
    ExpectSettled(CellsWithoutChips());
    const int column = 4;
    for (int y = 0; y < 9; ++y)
      if (slot(column, y) && chip(column, y)) Crush(column, y);
    RunUntilIdle();
    // The exempt cells are worked out afresh, since the crush may have removed blockers and their
    // cells must then hold chips.
    ExpectSettled(CellsWithoutChips());
    ExpectCountersZero();
  }
}

}  // namespace
