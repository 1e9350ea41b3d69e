#pragma once
#include "game/gamedata/MapDataDropBlock.h"

namespace game {

// One entry of a weighted generator's list.
class MapDataDropProbBlock : public MapDataDropBlock {
 public:
  int prob = 0;

  bool operator==(const MapDataDropProbBlock&) const = default;
};

}  // namespace game
