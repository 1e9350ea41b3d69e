#pragma once
#include <string>
#include <string_view>

#include "game/gamedata/CollectBlockType.h"

namespace game {

// One collect goal of a level: the goal's code ("N1", "O2.1", ...) and how many to collect.
class MapDataCollectBlock {
 public:
  std::string blockType;  // empty when the goal slot is free
  int count = 0;

  // "code:count"; nothing for a free slot or a count of 0.
  std::string GetJsonFormat() const;
  CollectBlockType GetCollectBlockType() const { return GetCollectBlockTypeFromString(blockType); }
  static CollectBlockType GetCollectBlockTypeFromString(std::string_view code);

  bool operator==(const MapDataCollectBlock&) const = default;
};

}  // namespace game
