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

int ServerCalendar::hour(std::int64_t epochSeconds) const {
  const std::int64_t local = epochSeconds + offsetSeconds_;
  return static_cast<int>(((local % 86400) + 86400) % 86400 / 3600);
}

std::int64_t ServerCalendar::hhmmss(std::int64_t epochSeconds) const {
  const std::int64_t s = ((epochSeconds + offsetSeconds_) % 86400 + 86400) % 86400;
  return s / 3600 * 10000 + s % 3600 / 60 * 100 + s % 60;
}

std::int64_t ServerCalendar::nextBoundary(std::int64_t epochSeconds, std::int64_t periodSeconds) const {
  const std::int64_t local = epochSeconds + offsetSeconds_;
  const std::int64_t floor = local - ((local % periodSeconds) + periodSeconds) % periodSeconds;
  return floor + periodSeconds - offsetSeconds_;
}

std::string ServerCalendar::dateTime(std::int64_t epochSeconds) const {
  return format(epochSeconds, "%Y-%m-%d %H:%M:%S");
}

}  // namespace cash
