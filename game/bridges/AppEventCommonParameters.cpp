#include "game/bridges/AppEventCommonParameters.h"

namespace game {

std::string AppEventCommonParameters::GetBoosterName(Booster::BoosterType type) {
  static const char* const names[] = {"Magic Hammer", "Candy Bomb", "Sweet Shuffle", "H Bomb",
                                      "V Bomb",       "NONE",       "Move+5",        "Move+1"};
  int i = static_cast<int>(type);
  return i >= 0 && i <= 7 ? names[i] : "NONE";
}

bool AppEventCommonParameters::IsDifferentDay(const DateTime& time) {
  DateTime now = DateTime::Now();
  if (!(time < now)) return false;
  DateTime t = time.ToLocalTime();
  return t.Year() != now.Year() || t.Month() != now.Month() || t.Day() != now.Day();
}

}  // namespace game
