/*
 * Reports level starts and clears through one helper, the two differing only in the command name.
 */
#include "game/gamedata/NetRequestLevelClearRateLog.h"

#include "game/gamedata/NetRequestSender.h"
#include "game/gamedata/ReqPacketLevelClearRateLog.h"

namespace game {

namespace {
std::shared_ptr<WebCommand<ResPacketBase>> Send(const char* subUrl, int gid) {
  auto record = std::make_shared<ReqPacketLevelClearRateLog>();
  record->gid = gid;
  // The empty braces pass no completion handler, so the returned command is all a caller gets
  // back.
  return NetRequestSender::Push(WebCommand<ResPacketBase>::MakeForm(subUrl, record, {}));
}
}  // namespace

std::shared_ptr<WebCommand<ResPacketBase>> NetRequestLevelClearRateLog::RequestLevelStart(int gid) {
  return Send("game_start", gid);
}

std::shared_ptr<WebCommand<ResPacketBase>> NetRequestLevelClearRateLog::RequestLevelClear(int gid) {
  return Send("game_end", gid);
}

}  // namespace game
