/*
 * Asks for table versions or for the tables themselves, using one command name and one record type
 * for both.
 */
#include "game/gamedata/NetRequestLoadGameTable.h"

#include "game/gamedata/NetRequestSender.h"
#include "game/gamedata/ReqPacketLoadGameTable.h"

namespace game {

std::shared_ptr<WebCommand<ResPacketCheckTableVersion>> NetRequestLoadGameTable::RequestCheckTableVersion(
    std::function<void(const ResPacketCheckTableVersion*)> callback) {
  auto record = std::make_shared<ReqPacketLoadGameTable>();
  // The patch value tells the two requests apart: 1 here for the version check, 0 below for the
  // download.
  record->patch = 1;
  return NetRequestSender::Push(WebCommand<ResPacketCheckTableVersion>::MakeForm(
      "game_data", record, NetRequestSender::Forward(std::move(callback))));
}

std::shared_ptr<WebCommand<ResPacketLoadGameTable>> NetRequestLoadGameTable::Request(
    std::function<void(const ResPacketLoadGameTable*)> callback, const std::string& tableList) {
  auto record = std::make_shared<ReqPacketLoadGameTable>();
  record->patch = 0;
  // Only the download fills in the table names; the text is passed on as given, so the caller must
  // format it.
  record->data_info = tableList;
  return NetRequestSender::Push(WebCommand<ResPacketLoadGameTable>::MakeForm(
      "game_data", record, NetRequestSender::Forward(std::move(callback))));
}

}  // namespace game
