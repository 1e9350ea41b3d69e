#pragma once
#include <string>

#include "game/gamedata/ReqPacketBase.h"

namespace game {

// The editor's request for every board.
class ReqPacketLoadMapData : public ReqPacketBase {
 public:
  std::string ab_test = "a";

 protected:
  void WriteFields(nlohmann::ordered_json& out) const override { out["ab_test"] = ab_test; }
};

}  // namespace game
