#include "game/cash/services/CashDay.h"

namespace game {

// Every date of the cash layer is a wall-clock text; it is kept in the UTC view so that its fields read back
// exactly as written, whatever the device's time zone.
std::optional<DateTime> CashDay::Read(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return DateTime::Parse(text, DateTime::Kind::Utc);
}

std::string CashDay::Write(const DateTime& when) { return when.ToString(kFormat); }

DateTime CashDay::DeviceNow() {
  DateTime local = DateTime::Now();
  return DateTime::FromFields(local.Year(), local.Month(), local.Day(), local.Hour(), local.Minute(), local.Second(),
                              DateTime::Kind::Utc);
}

bool CashDay::OnDayOrLater(const DateTime& stored, const DateTime& reference) {
  return stored.Year() >= reference.Year() && stored.Month() >= reference.Month() && stored.Day() >= reference.Day();
}

bool CashDay::OnEarlierDay(const DateTime& stored, const DateTime& reference) {
  if (stored.Year() != reference.Year()) return stored.Year() < reference.Year();
  if (stored.Month() != reference.Month()) return stored.Month() < reference.Month();
  return stored.Day() < reference.Day();
}

int CashDay::SecondsOfDay(const DateTime& when) { return when.Hour() * 3600 + when.Minute() * 60 + when.Second(); }

}  // namespace game
