#pragma once
#include <array>
#include <string>
#include <string_view>

#include "game/gamedata/MapDataDropProbBlock.h"

namespace game {

// A weighted generator: MapData::MaxDropProbList slots, one per chip code, each with a weight.
class MapDataGeneratorSpecialDrop {
 public:
  std::array<MapDataDropProbBlock, 27> dropBlocks{};
  int generatorParseX = 0;
  int generatorParseY = 0;
  int totalProb = 0;  // the reader leaves it 0; the board sums the weights

  MapDataGeneratorSpecialDrop() = default;
  MapDataGeneratorSpecialDrop(int x, int y) : generatorParseX(x), generatorParseY(y) {}

  // The fixed slot of a chip code ("N1" 0 ... "N0R" 26), -1 for a code without a slot.
  static int SlotIndexOfCode(std::string_view code);
  static std::string_view CodeOfSlot(int index);
  // "GS|xy=code-weight:..." over the weighted slots; empty without any.
  std::string GetJsonFormat() const;

  bool operator==(const MapDataGeneratorSpecialDrop&) const = default;
};

}  // namespace game
