/*
 * Requests boards, either all of them or those of one gid, under the same command name.
 */
#include "game/gamedata/NetRequestLoadMapData.h"

#include "game/gamedata/NetRequestSender.h"
#include "game/gamedata/ReqPacketReloadMapData.h"

namespace game {

std::shared_ptr<WebCommand<ResPacketLoadMapData>> NetRequestLoadMapData::Request(
    std::function<void(const ResPacketLoadMapData*)> callback) {
  // The full download sends a record without a gid and sets the last argument to true; the
  // single-level form below keeps its default.
  return NetRequestSender::Push(WebCommand<ResPacketLoadMapData>::MakeFormForMapTool(
      "load_map", std::make_shared<ReqPacketLoadMapData>(), NetRequestSender::Forward(std::move(callback)), true));
}

std::shared_ptr<WebCommand<ResPacketLoadMapData>> NetRequestLoadMapData::Request(
    int gid, std::function<void(const ResPacketLoadMapData*)> callback) {
  // This record type adds the gid of the wanted level.
  auto record = std::make_shared<ReqPacketReloadMapData>();
  record->gid = gid;
  return NetRequestSender::Push(WebCommand<ResPacketLoadMapData>::MakeFormForMapTool(
      "load_map", record, NetRequestSender::Forward(std::move(callback))));
}

}  // namespace game
