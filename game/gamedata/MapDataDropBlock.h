#pragma once
#include "game/board/ChipType.h"

namespace game {

// One entry of a generator's drop list.
class MapDataDropBlock {
 public:
  int chipColor = 0;  // 0 random, else 1..6
  ChipType chipType = ChipType::SimpleChip;

  bool IsRandomSimpleChip() const { return chipType == ChipType::SimpleChip && chipColor == 0; }
  bool operator==(const MapDataDropBlock&) const = default;
};

}  // namespace game
