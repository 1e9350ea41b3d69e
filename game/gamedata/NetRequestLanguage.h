/*
 * Declares the request that fetches the texts of one language.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/gamedata/ResPacketLanguage.h"
#include "game/gamedata/WebCommand.h"

namespace game {

// The language-table download ("m_json_lang.php").
class NetRequestLanguage {
 public:
  // The callback takes the reply by pointer; an empty callback becomes an empty handler.
  static std::shared_ptr<WebCommand<ResPacketLanguage>> Request(const std::string& languageCode,
                                                                std::function<void(const ResPacketLanguage*)> callback);
};

}  // namespace game
