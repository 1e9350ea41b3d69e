#pragma once
// Helpers for the level-model tests: board texts from a few cells, and clean level tables per test.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/gamedata/MapData.h"
#include "game/gamedata/MapDataHooks.h"

namespace level_test {

using Cells = std::map<std::pair<int, int>, std::string>;

// 81 cell tokens, bottom row first; cells not named get fill.
inline std::string BoardText(const Cells& cells, const std::string& fill = "R") {
  std::string out;
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) {
      if (!out.empty()) out += ",";
      auto it = cells.find({x, y});
      out += it == cells.end() ? fill : it->second;
    }
  return out;
}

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

// Collects warning lines of the engine log while alive.
class LogLines {
 public:
  LogLines() {
    id_ = engine::Log::subscribe([this](engine::LogLevel level, const std::string& line) {
      if (level >= engine::LogLevel::Warning) lines.push_back(line);
    });
  }
  ~LogLines() { engine::Log::unsubscribe(id_); }
  bool Contains(const std::string& part) const {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  int id_ = 0;
};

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
