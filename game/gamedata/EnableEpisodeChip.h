#pragma once
#include <map>

#include "game/board/ChipType.h"

namespace game {

// From which episode each chip kind may appear.
class EnableEpisodeChip {
 public:
  static const std::map<ChipType, int>& dictEnableEpisode();
  // False for a kind without an entry.
  static bool IsEnable(ChipType type, int episode);
};

}  // namespace game
