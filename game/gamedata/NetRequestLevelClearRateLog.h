#pragma once
#include <memory>

#include "game/gamedata/ResPacketBase.h"
#include "game/gamedata/WebCommand.h"

namespace game {

// Logs of level starts ("game_start") and clears ("game_end").
class NetRequestLevelClearRateLog {
 public:
  static std::shared_ptr<WebCommand<ResPacketBase>> RequestLevelStart(int gid);
  static std::shared_ptr<WebCommand<ResPacketBase>> RequestLevelClear(int gid);
};

}  // namespace game
