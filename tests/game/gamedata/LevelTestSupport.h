/*
 * Builds single header and board records with usable defaults, and keeps the shared level tables
 * from leaking between tests. A test passes its records to Install and then creates a MapData by
 * id, which reads them from the static tables. Headers go in before boards, because a board is
 * stored only under a level whose header is known. Tables, current level and hooks are static, so
 * the fixture clears them before and after each test.
 */
#pragma once
// Helpers for the level-model tests: board texts from a few cells, and clean level tables per test.
#include <gtest/gtest.h>

#include <array>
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

inline game::PacketGameLevelData Header(int gid, game::GoalTarget goal, const std::string& collect, int mapCount = 1,
                                        int moves = 20, std::array<int, 3> stars = {100, 200, 300}) {
  game::PacketGameLevelData h;
  h.gid = gid;
  // The goal is stored as a plain number, so a test can also pass a value outside the enum, such
  // as 42.
  h.game_mode = static_cast<int>(goal);
  h.collect_data = collect;
  h.map_count = mapCount;
  h.move_count = moves;
  h.star_point_1 = stars[0];
  h.star_point_2 = stars[1];
  h.star_point_3 = stars[2];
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
    // Tests set hooks that refer to their own local variables, so a hook left in place would point
    // at dead objects in the next test.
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
