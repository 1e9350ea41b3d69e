#pragma once
#include <map>

#include "game/gamedata/CollectBlockType.h"

namespace game {

// From which episode each collect-goal kind may appear.
class EnableEpisodeCollect {
 public:
  static const std::map<CollectBlockType, int>& dictEnableEpisode();
  // False for a kind without an entry.
  static bool IsEnable(CollectBlockType type, int episode);
};

}  // namespace game
