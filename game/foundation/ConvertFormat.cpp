/*
 * Formats numbers and durations as text and measures the time left until an end date.
 */
#include "game/foundation/ConvertFormat.h"

#include <cstdio>

#include "game/foundation/Utils.h"

namespace game {

std::string ConvertFormat::ConvertNumberToCurrency(int64_t number) { return Utils::GetCurrencyNumberString(number); }

std::string ConvertFormat::ConvertTimToMS(int64_t sec) {
  char buf[32];
  // Minutes are not wrapped into hours: 3725 gives "62:05".
  std::snprintf(buf, sizeof buf, "%02lld:%02lld", static_cast<long long>(sec / 60), static_cast<long long>(sec % 60));
  return buf;
}

std::string ConvertFormat::ConvertTimeToHMS(int64_t sec) {
  char buf[40];
  // 3725 gives "01:02:05"; hours run on past 24 instead of turning into days.
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(sec / 3600),
                static_cast<long long>(sec % 3600 / 60), static_cast<long long>(sec % 60));
  return buf;
}

double ConvertFormat::GetRemainTime(const std::string& eventStartTime, const std::string& eventEndTime) {
  // The texts are the same clock as the UTC now they are measured against.
  auto start = DateTime::Parse(eventStartTime, DateTime::Kind::Utc);
  auto end = DateTime::Parse(eventEndTime, DateTime::Kind::Utc);
  // The start text only has to parse; it does not enter the result.
  if (!start || !end) return 0;
  // Turns negative once the end has passed.
  return end->SecondsSince(DateTime::UtcNow());
}

}  // namespace game
