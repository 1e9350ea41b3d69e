#pragma once
#include "game/cash/services/TimerItemBase.h"

namespace game {

// Timers of the screens (a repeating label, say).
class TimerItem : public TimerItemBase<TimerItem> {
 public:
  static constexpr const char* kObjectName = "TimerItem";
  const char* typeName() const override { return "TimerItem"; }
  static void PauseTimerItem() { PauseAll(); }
  static void ResumeTimerItem() { ResumeAll(); }
};

}  // namespace game
