#pragma once
#include <string>

#include "game/gamedata/ReqPacketLoadGameData.h"

namespace game {

// The editor's request for one level's header.
class ReqPacketReloadGameData : public ReqPacketLoadGameData {
 public:
  int gid = 0;

 protected:
  void WriteFields(nlohmann::ordered_json& out) const override {
    ReqPacketLoadGameData::WriteFields(out);
    out["gid"] = gid;
  }
};

}  // namespace game
