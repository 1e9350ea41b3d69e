/*
 * Sends a resume notice with a plain base record and no completion handler.
 */
#include "game/gamedata/NetRequestResume.h"

#include "game/gamedata/NetRequestSender.h"

namespace game {

std::shared_ptr<WebCommand<ResPacketBase>> NetRequestResume::Request() {
  return NetRequestSender::Push(WebCommand<ResPacketBase>::MakeForm("resume", std::make_shared<ReqPacketBase>(), {}));
}

}  // namespace game
