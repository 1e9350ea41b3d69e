#pragma once
#include <string>

#include "game/foundation/DateTime.h"
#include "game/level/Booster.h"

namespace game {

// Common analytics parameters; IsDifferentDay also decides the daily resets.
class AppEventCommonParameters {
 public:
  static std::string GetBoosterName(Booster::BoosterType type);
  // False when the time is not earlier than now; otherwise whether its date differs from today's.
  static bool IsDifferentDay(const DateTime& time);
};

}  // namespace game
