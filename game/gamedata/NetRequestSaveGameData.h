#pragma once
#include <functional>
#include <memory>

#include "game/gamedata/ReqPacketSaveGameData.h"
#include "game/gamedata/ResPacketSaveGameData.h"
#include "game/gamedata/WebCommand.h"

namespace game {

// The editor's save of a level header ("save_game").
class NetRequestSaveGameData {
 public:
  static std::shared_ptr<WebCommand<ResPacketSaveGameData>> Request(
      std::shared_ptr<ReqPacketSaveGameData> record, std::function<void(const ResPacketSaveGameData*)> callback);
};

}  // namespace game
