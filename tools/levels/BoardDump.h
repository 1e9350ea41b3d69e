#pragma once
#include <string>

namespace game {
class MapData;
}

namespace levels {

// Draws a board as text, top row first so the bottom row comes last, with the level's header above it.
class BoardDump {
 public:
  static std::string Draw(const game::MapData& level, int boardIndex);
  static std::string Legend();
};

}  // namespace levels
