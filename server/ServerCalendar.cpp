#include "server/ServerCalendar.h"

#include <ctime>

namespace cash {

std::string ServerCalendar::format(std::int64_t epochSeconds, const char* pattern) const {
  std::time_t t = static_cast<std::time_t>(epochSeconds + offsetSeconds_);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, pattern, &tm);
  return buf;
}

std::string ServerCalendar::day(std::int64_t epochSeconds) const { return format(epochSeconds, "%Y-%m-%d"); }

std::string ServerCalendar::dateTime(std::int64_t epochSeconds) const {
  return format(epochSeconds, "%Y-%m-%d %H:%M:%S");
}

}  // namespace cash
