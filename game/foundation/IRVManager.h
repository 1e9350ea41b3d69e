#pragma once
#include "game/foundation/MonoSingleton.h"

namespace game {

// Network status: always reported reachable, so every caller goes on.
class IRVManager : public MonoSingleton<IRVManager> {
 public:
  enum class NetStatus { Offline = 0, Verified = 4 };
  static NetStatus CurrentNetStatus() { return NetStatus::Verified; }
  void CheckCurrentNetStatus() {}
  const char* typeName() const override { return "IRVManager"; }
};

}  // namespace game
