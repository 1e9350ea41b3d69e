/*
 * Gives the buff count-downs a timer class of their own, whose static pause and resume calls
 * forward to the shared timer base.
 */
#pragma once
#include "game/cash/services/TimerItemBase.h"

namespace game {

// Timers of the buff count-downs.
class NTimerItem : public TimerItemBase<NTimerItem> {
 public:
  static constexpr const char* kObjectName = "NTimerItem";
  const char* typeName() const override { return "NTimerItem"; }
  static void PauseNTimerItem() { PauseAll(); }
  static void ResumeNTimerItem() { ResumeAll(); }
};

}  // namespace game
