/*
 * Adds a language code, "EN" unless the caller changes it, to the common request head.
 */
#pragma once
#include <string>

#include "game/gamedata/ReqPacketBase.h"

namespace game {

// The language-table request.
class ReqPacketLanguage : public ReqPacketBase {
 public:
  std::string lang = "EN";

 protected:
  void WriteFields(nlohmann::ordered_json& out) const override { out["lang"] = lang; }
};

}  // namespace game
