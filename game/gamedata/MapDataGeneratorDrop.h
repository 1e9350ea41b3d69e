#pragma once
#include <array>
#include <string>

#include "game/gamedata/MapDataDropBlock.h"

namespace game {

// A drop generator: the fixed list of pieces it drops in turn (MapData::MaxDropList entries).
class MapDataGeneratorDrop {
 public:
  std::array<MapDataDropBlock, 7> dropBlocks{};
  int generatorParseX = 0;
  int generatorParseY = 0;

  MapDataGeneratorDrop() = default;
  MapDataGeneratorDrop(int x, int y) : generatorParseX(x), generatorParseY(y) {}

  bool IsAllRandomValue() const;
  // "xy=e0:e1:...:e6", "0" for a random simple chip.
  std::string GetJsonFormat() const;

  bool operator==(const MapDataGeneratorDrop&) const = default;
};

}  // namespace game
