/*
 * Builds a table of chip kinds once, each starting at episode 0, and checks a kind and episode
 * against it. As it stands, a listed kind passes for episode 0 and up and fails for -1.
 */
#include "game/gamedata/EnableEpisodeChip.h"

namespace game {

const std::map<ChipType, int>& EnableEpisodeChip::dictEnableEpisode() {
  static const std::map<ChipType, int> table = [] {
    std::map<ChipType, int> t;
    for (int c = static_cast<int>(ChipType::None); c <= static_cast<int>(ChipType::NumberChocolate); ++c)
      t[static_cast<ChipType>(c)] = 0;
    return t;
  }();
  return table;
}

bool EnableEpisodeChip::IsEnable(ChipType type, int episode) {
  auto it = dictEnableEpisode().find(type);
  return it != dictEnableEpisode().end() && episode >= it->second;
}

}  // namespace game
