#pragma once
#include <cstdint>
#include <string>

namespace cash {

// The server's dates at a fixed offset from UTC: the day that daily counts reset on, and the
// "yyyy-MM-dd HH:mm:ss" clock text the client reads.
class ServerCalendar {
 public:
  explicit ServerCalendar(int utcOffsetMinutes) : offsetSeconds_(static_cast<std::int64_t>(utcOffsetMinutes) * 60) {}
  std::string day(std::int64_t epochSeconds) const;       // yyyy-MM-dd
  std::string dateTime(std::int64_t epochSeconds) const;  // yyyy-MM-dd HH:mm:ss
  int hour(std::int64_t epochSeconds) const;               // 0..23 on the server's clock
  std::int64_t hhmmss(std::int64_t epochSeconds) const;    // the time of day as the number HHMMSS
  // The next time after epochSeconds at which a period of that many seconds ends on the server's clock.
  std::int64_t nextBoundary(std::int64_t epochSeconds, std::int64_t periodSeconds) const;

 private:
  std::string format(std::int64_t epochSeconds, const char* pattern) const;
  std::int64_t offsetSeconds_;
};

}  // namespace cash
