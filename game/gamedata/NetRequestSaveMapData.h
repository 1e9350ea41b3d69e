#pragma once
#include <functional>
#include <memory>

#include "game/gamedata/ReqPacketClearAllMapData.h"
#include "game/gamedata/ReqPacketSaveMapData.h"
#include "game/gamedata/ResPacketSaveMapData.h"
#include "game/gamedata/WebCommand.h"

namespace game {

// The editor's save of one board, and the deletion of every board of a level ("save_map").
class NetRequestSaveMapData {
 public:
  static std::shared_ptr<WebCommand<ResPacketSaveMapData>> Request(
      std::shared_ptr<ReqPacketSaveMapData> record, std::function<void(const ResPacketSaveMapData*)> callback);
  static std::shared_ptr<WebCommand<ResPacketSaveMapData>> RequestClearAllMap(
      std::shared_ptr<ReqPacketClearAllMapData> record, std::function<void(const ResPacketSaveMapData*)> callback);
};

}  // namespace game
