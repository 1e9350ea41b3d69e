/*
 * Sends board saves and whole-level clears under one command name, with the same reply type for
 * both.
 */
#include "game/gamedata/NetRequestSaveMapData.h"

#include "game/gamedata/NetRequestSender.h"

namespace game {

std::shared_ptr<WebCommand<ResPacketSaveMapData>> NetRequestSaveMapData::Request(
    std::shared_ptr<ReqPacketSaveMapData> record, std::function<void(const ResPacketSaveMapData*)> callback) {
  return NetRequestSender::Push(WebCommand<ResPacketSaveMapData>::MakeFormForMapTool(
      "save_map", std::move(record), NetRequestSender::Forward(std::move(callback))));
}

std::shared_ptr<WebCommand<ResPacketSaveMapData>> NetRequestSaveMapData::RequestClearAllMap(
    std::shared_ptr<ReqPacketClearAllMapData> record, std::function<void(const ResPacketSaveMapData*)> callback) {
  // The command name matches the one used for saving a board, so only the record's content marks
  // this request as a clear.
  return NetRequestSender::Push(WebCommand<ResPacketSaveMapData>::MakeFormForMapTool(
      "save_map", std::move(record), NetRequestSender::Forward(std::move(callback))));
}

}  // namespace game
