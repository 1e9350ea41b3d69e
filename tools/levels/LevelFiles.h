#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "game/gamedata/PacketGameLevelData.h"
#include "game/gamedata/PacketGameMapData.h"

namespace levels {

// The level and board records of the files given to the tool. A file is the header table
// ("LevelData": an array or {"game": [...]}), the board table ("MapData": an array or {"map": [...]}),
// or one level file {"game": header or [headers], "map": [boards]}.
class LevelFiles {
 public:
  bool Load(const std::filesystem::path& file, std::string& error);
  // Hands the records to the level tables, as the start-up load does.
  void Install() const;

  std::vector<game::PacketGameLevelData> headers;
  std::vector<game::PacketGameMapData> boards;
};

}  // namespace levels
