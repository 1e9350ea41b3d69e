#pragma once
#include <functional>
#include <memory>

#include "game/gamedata/ResPacketLoadGameData.h"
#include "game/gamedata/WebCommand.h"

namespace game {

// The editor's level-header download ("load_game"): every level, or one.
class NetRequestLoadGameData {
 public:
  static std::shared_ptr<WebCommand<ResPacketLoadGameData>> Request(
      std::function<void(const ResPacketLoadGameData*)> callback);
  static std::shared_ptr<WebCommand<ResPacketLoadGameData>> Request(
      int gid, std::function<void(const ResPacketLoadGameData*)> callback);
};

}  // namespace game
