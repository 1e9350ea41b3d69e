/*
 * Requests level headers, either all of them or those of one gid, under the same command name.
 */
#include "game/gamedata/NetRequestLoadGameData.h"

#include "game/gamedata/NetRequestSender.h"
#include "game/gamedata/ReqPacketReloadGameData.h"

namespace game {

std::shared_ptr<WebCommand<ResPacketLoadGameData>> NetRequestLoadGameData::Request(
    std::function<void(const ResPacketLoadGameData*)> callback) {
  // This form sends a record without a gid and passes true as a last argument, which the
  // single-level form leaves at its default.
  return NetRequestSender::Push(WebCommand<ResPacketLoadGameData>::MakeFormForMapTool(
      "load_game", std::make_shared<ReqPacketLoadGameData>(), NetRequestSender::Forward(std::move(callback)), true));
}

std::shared_ptr<WebCommand<ResPacketLoadGameData>> NetRequestLoadGameData::Request(
    int gid, std::function<void(const ResPacketLoadGameData*)> callback) {
  // A different record type is used here because it carries the gid.
  auto record = std::make_shared<ReqPacketReloadGameData>();
  record->gid = gid;
  return NetRequestSender::Push(WebCommand<ResPacketLoadGameData>::MakeFormForMapTool(
      "load_game", record, NetRequestSender::Forward(std::move(callback))));
}

}  // namespace game
