#pragma once
#include <string>

#include "game/gamedata/ReqPacketLoadMapData.h"

namespace game {

// The editor's request for one level's boards.
class ReqPacketReloadMapData : public ReqPacketLoadMapData {
 public:
  int gid = 0;

 protected:
  void WriteFields(nlohmann::ordered_json& out) const override {
    ReqPacketLoadMapData::WriteFields(out);
    out["gid"] = gid;
  }
};

}  // namespace game
