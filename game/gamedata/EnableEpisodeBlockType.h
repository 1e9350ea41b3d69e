#pragma once
#include <map>

#include "game/board/IBlockType.h"

namespace game {

// From which episode each blocker kind may appear. Every kind is allowed whatever the table says.
class EnableEpisodeBlockType {
 public:
  static const std::map<IBlockType, int>& dictEnableEpisode();
  static bool IsEnable(IBlockType /*type*/, int /*episode*/) { return true; }
};

}  // namespace game
