#pragma once
#include <string>

#include "game/gamedata/ReqPacketBase.h"

namespace game {

// The log of a level start or clear.
class ReqPacketLevelClearRateLog : public ReqPacketBase {
 public:
  int gid = 0;

 protected:
  void WriteFields(nlohmann::ordered_json& out) const override { out["gid"] = gid; }
};

}  // namespace game
