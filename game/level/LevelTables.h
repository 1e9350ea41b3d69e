#pragma once
#include <string>

namespace game {

// The level tables a run plays: the shipped ones, a level file ({"game": header or [headers],
// "map": [boards]}) or a folder holding LevelData.json and MapData.json.
class LevelTables {
 public:
  // An empty path reads the shipped tables. False with a message when nothing could be read.
  static bool Load(const std::string& levelFile, std::string& error);
};

}  // namespace game
