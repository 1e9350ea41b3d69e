#pragma once
#include <optional>
#include <string>

#include "game/foundation/DateTime.h"

namespace game {

// How the cash layer reads and compares its stored dates ("yyyy-MM-dd HH:mm:ss" texts, compared by calendar
// fields as they are written).
class CashDay {
 public:
  static constexpr const char* kFormat = "yyyy-MM-dd HH:mm:ss";

  // A stored text read back; none for an empty or unreadable one.
  static std::optional<DateTime> Read(const std::string& text);
  static std::string Write(const DateTime& when);
  // The device's clock now, as calendar fields.
  static DateTime DeviceNow();
  // Year, month and day each at least those of the reference (the same day, for a date not in the future).
  static bool OnDayOrLater(const DateTime& stored, const DateTime& reference);
  // Year, or else month, or else day smaller than the reference's.
  static bool OnEarlierDay(const DateTime& stored, const DateTime& reference);
  static int SecondsOfDay(const DateTime& when);
};

}  // namespace game
