/*
 * Builds the request for one language's texts and queues it through the shared sender.
 */
#include "game/gamedata/NetRequestLanguage.h"

#include "game/gamedata/NetRequestSender.h"
#include "game/gamedata/ReqPacketLanguage.h"

namespace game {

std::shared_ptr<WebCommand<ResPacketLanguage>> NetRequestLanguage::Request(
    const std::string& languageCode, std::function<void(const ResPacketLanguage*)> callback) {
  auto record = std::make_shared<ReqPacketLanguage>();
  record->lang = languageCode;
  // The pushed command is also returned, so a caller can keep hold of it.
  return NetRequestSender::Push(WebCommand<ResPacketLanguage>::MakeForm(
      "m_json_lang.php", record, NetRequestSender::Forward(std::move(callback))));
}

}  // namespace game
