#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "game/foundation/DateTime.h"

namespace game {

// Number, time and colour conversions.
class ConvertFormat {
 public:
  static std::string ConvertNumberToCurrency(int64_t number);
  static std::string ConvertTimToMS(int64_t sec);
  static std::string ConvertTimeToHMS(int64_t sec);
  static int64_t ConvertToTimestamp(const DateTime& time) { return time.UnixSeconds(); }
  static DateTime UnixTimeStampToDateTime(double seconds) { return DateTime::FromUnixSeconds(seconds).ToLocalTime(); }
  // End minus now in seconds; 0 when either text is not a date.
  static double GetRemainTime(const std::string& eventStartTime, const std::string& eventEndTime);
  static engine::Color ConvertColor(int r, int g, int b) { return engine::Color::rgba8(r, g, b); }
  static engine::Color ConvertColor(int r, int g, int b, int a) { return engine::Color::rgba8(r, g, b, a); }
};

}  // namespace game
