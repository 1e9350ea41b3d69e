#pragma once
#include <string>

#include "game/gamedata/ReqPacketBase.h"

namespace game {

// The editor's request to delete every board of a level.
class ReqPacketClearAllMapData : public ReqPacketBase {
 public:
  std::string ab_test = "a";
  int del = 1;
  int gid = 0;
  int mid = 999999;

  ReqPacketClearAllMapData() = default;
  explicit ReqPacketClearAllMapData(int levelId) : gid(levelId) {}

 protected:
  void WriteFields(nlohmann::ordered_json& out) const override {
    out["ab_test"] = ab_test;
    out["del"] = del;
    out["gid"] = gid;
    out["mid"] = mid;
  }
};

}  // namespace game
