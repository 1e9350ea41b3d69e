/*
 * Builds a table of collect goals once, covering the enum from Null to NumberChocolate, each from
 * episode 0. A kind added after NumberChocolate is refused by IsEnable until the loop's end is
 * moved.
 */
#include "game/gamedata/EnableEpisodeCollect.h"

namespace game {

const std::map<CollectBlockType, int>& EnableEpisodeCollect::dictEnableEpisode() {
  static const std::map<CollectBlockType, int> table = [] {
    std::map<CollectBlockType, int> t;
    for (int c = static_cast<int>(CollectBlockType::Null); c <= static_cast<int>(CollectBlockType::NumberChocolate);
         ++c)
      t[static_cast<CollectBlockType>(c)] = 0;
    return t;
  }();
  return table;
}

bool EnableEpisodeCollect::IsEnable(CollectBlockType type, int episode) {
  auto it = dictEnableEpisode().find(type);
  return it != dictEnableEpisode().end() && episode >= it->second;
}

}  // namespace game
