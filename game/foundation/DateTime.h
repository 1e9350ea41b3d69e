#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace game {

// A point in time kept as UTC milliseconds, with the view (local or UTC) it is shown in.
class DateTime {
 public:
  enum class Kind { Utc, Local };

  DateTime() = default;
  static DateTime FromUnixMilliseconds(int64_t ms, Kind kind = Kind::Utc) { return DateTime(ms, kind); }
  static DateTime FromUnixSeconds(double s, Kind kind = Kind::Utc);
  // Calendar fields read in the given view.
  static DateTime FromFields(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                             Kind kind = Kind::Local);
  static DateTime UtcNow();
  static DateTime Now();
  static DateTime Epoch() { return DateTime(0, Kind::Utc); }
  // Tests pin the clock; nullopt gives the real one back.
  static void SetClockForTests(std::optional<int64_t> utcMs);

  // "yyyy-MM-dd HH:mm:ss" (and "yyyy-MM-dd", "yyyy/MM/dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss") read in the given view.
  static std::optional<DateTime> Parse(const std::string& text, Kind kind = Kind::Local);

  int64_t UnixMilliseconds() const { return ms_; }
  int64_t UnixSeconds() const;
  Kind kind() const { return kind_; }
  DateTime ToLocalTime() const { return DateTime(ms_, Kind::Local); }
  DateTime ToUniversalTime() const { return DateTime(ms_, Kind::Utc); }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int DayOfWeek() const;  // 0 Sunday
  DateTime Date() const;  // midnight of the same day in this view

  DateTime AddSeconds(double s) const { return DateTime(ms_ + static_cast<int64_t>(s * 1000.0), kind_); }
  DateTime AddDays(double d) const { return AddSeconds(d * 86400.0); }
  double SecondsSince(const DateTime& earlier) const { return (ms_ - earlier.ms_) / 1000.0; }
  bool SameDay(const DateTime& other) const;

  // Patterns with yyyy, MM, dd, HH, mm, ss (and M, d, H for unpadded).
  std::string ToString(const std::string& pattern = "yyyy-MM-dd HH:mm:ss") const;

  bool operator==(const DateTime& o) const { return ms_ == o.ms_; }
  auto operator<=>(const DateTime& o) const { return ms_ <=> o.ms_; }

 private:
  DateTime(int64_t ms, Kind kind) : ms_(ms), kind_(kind) {}
  struct Fields {
    int year, month, day, hour, minute, second, weekday;
  };
  Fields fields() const;
  int64_t ms_ = 0;
  Kind kind_ = Kind::Utc;
};

}  // namespace game
