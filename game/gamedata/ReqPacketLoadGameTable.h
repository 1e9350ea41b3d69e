#pragma once
#include <string>

#include "game/gamedata/ReqPacketBase.h"

namespace game {

// The table-version check (patch 1) or the download of the tables named in data_info (patch 0).
class ReqPacketLoadGameTable : public ReqPacketBase {
 public:
  std::string data_info;
  int patch = 0;

 protected:
  void WriteFields(nlohmann::ordered_json& out) const override {
    out["data_info"] = data_info;
    out["patch"] = patch;
  }
};

}  // namespace game
