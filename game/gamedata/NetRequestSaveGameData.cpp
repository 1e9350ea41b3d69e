/*
 * Sends a level header that the caller has already filled in.
 */
#include "game/gamedata/NetRequestSaveGameData.h"

#include "game/gamedata/NetRequestSender.h"

namespace game {

std::shared_ptr<WebCommand<ResPacketSaveGameData>> NetRequestSaveGameData::Request(
    std::shared_ptr<ReqPacketSaveGameData> record, std::function<void(const ResPacketSaveGameData*)> callback) {
  // Moving the by-value record passes on this function's own reference without another count
  // update.
  return NetRequestSender::Push(WebCommand<ResPacketSaveGameData>::MakeFormForMapTool(
      "save_game", std::move(record), NetRequestSender::Forward(std::move(callback))));
}

}  // namespace game
