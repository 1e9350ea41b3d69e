#pragma once
// Helpers for the level-model tests: board texts from a few cells, and clean level tables per test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gamedata/MapData.h"
#include "game/gamedata/MapDataHooks.h"
#include "support/BoardText.h"

namespace level_test {

using Cells = testing_support::BoardCells;
using testing_support::BoardText;

inline game::PacketGameMapData BoardRecord(const std::string& boardData, int gid = 1, int mid = 1) {
  game::PacketGameMapData r;
  r.board_data = boardData;
  r.gid = gid;
  r.mid = mid;
  return r;
}

inline game::PacketGameLevelData Header(int gid, game::GoalTarget goal, const std::string& collect, int mapCount = 1) {
  game::PacketGameLevelData h;
  h.gid = gid;
  h.game_mode = static_cast<int>(goal);
  h.collect_data = collect;
  h.map_count = mapCount;
  h.move_count = 20;
  h.star_point_1 = 100;
  h.star_point_2 = 200;
  h.star_point_3 = 300;
  return h;
}

// Every test starts and ends with empty level tables and no current level.
class LevelTables : public ::testing::Test {
 protected:
  void SetUp() override { Clear(); }
  void TearDown() override { Clear(); }
  static void Clear() {
    game::MapData::dicServerGameData.clear();
    game::MapData::dicArrayServerMapData.clear();
    game::MapData::main.reset();
    game::MapData::MaxEpisode = 1;
    game::MapDataHooks::isEditorScene = nullptr;
    game::MapDataHooks::editorBoardDataLost = nullptr;
    game::MapDataHooks::editorChangeLevel = nullptr;
    game::MapDataHooks::loadLevelHeaders = nullptr;
  }
  static void Install(const std::vector<game::PacketGameLevelData>& headers, const std::vector<game::PacketGameMapData>& boards) {
    game::MapData::ReceiveServerGameData(headers);
    game::MapData::ReceiveServerMapData(boards);
  }
};

}  // namespace level_test
