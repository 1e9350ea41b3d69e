#pragma once
#include <algorithm>

#include "engine/core/Time.h"

namespace game {

// Unscaled time for the user interface: it runs on while the game time is paused.
class RealTime {
 public:
  static float time() { return engine::Time::unscaledTime(); }
  static float deltaTime() {
    return std::clamp(engine::Time::unscaledDeltaTime(), 0.00001f, engine::Time::maximumDeltaTime());
  }
};

}  // namespace game
