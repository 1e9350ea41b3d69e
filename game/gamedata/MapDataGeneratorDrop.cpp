/*
 * Writes a generator's drop list as level text and tells whether it holds nothing but random
 * simple chips.
 */
#include "game/gamedata/MapDataGeneratorDrop.h"

#include "game/gamedata/MapData.h"

namespace game {

bool MapDataGeneratorDrop::IsAllRandomValue() const {
  for (const auto& b : dropBlocks)
    if (!b.IsRandomSimpleChip()) return false;
  return true;
}

std::string MapDataGeneratorDrop::GetJsonFormat() const {
  // The two coordinates are joined without a separator, so x 3 and y 0 give "30=".
  std::string out = std::to_string(generatorParseX) + std::to_string(generatorParseY) + "=";
  for (size_t i = 0; i < dropBlocks.size(); ++i) {
    if (i > 0) out += ":";
    const auto& b = dropBlocks[i];
    out += b.IsRandomSimpleChip() ? "0" : MapData::GetChipJsonFormat(b.chipType, b.chipColor);
  }
  return out;
}

}  // namespace game
