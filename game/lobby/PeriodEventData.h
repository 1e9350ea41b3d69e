#pragma once
#include "game/foundation/DateTime.h"
#include "game/lobby/PeriodEvent.h"

namespace game {

// The calendar of the period events and whether their pack was earned.
class PeriodEventData {
 public:
  // Christmas from 20 December 00:00 until its end, else None.
  static PeriodEvent GetCurrentPeriodEvent();
  static DateTime GetPeriodStartDateTime(PeriodEvent event);
  // Christmas ends on 31 December 00:00 of the current year.
  static DateTime GetPeriodEndDateTime(PeriodEvent event);
  static bool CheckAndOpenPopup() { return false; }
  static void OnEventClosePeriodEventPopup();
  static bool AlreadyBuyPeriodEventPack(PeriodEvent event);
  static void SetBuyPeriodEventPack(PeriodEvent event);
};

}  // namespace game
