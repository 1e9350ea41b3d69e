/*
 * Keeps a moment as UTC milliseconds and works out calendar fields only when asked, through the C
 * library's UTC or local conversion as the kind selects. The getters, Date, SameDay and ToString
 * read through fields(), while Parse and Date build a moment through FromFields. The current time
 * comes from UtcNow alone, so a pinned clock also governs Now.
 */
#include "game/foundation/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace game {

namespace {
std::optional<int64_t> gClock;

// Rounds towards negative infinity where plain division truncates towards zero, so moments before
// the epoch fall in the right second: -1500 ms gives -2, not -1.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

void DateTime::SetClockForTests(std::optional<int64_t> utcMs) { gClock = utcMs; }

DateTime DateTime::UtcNow() {
  if (gClock) return DateTime(*gClock, Kind::Utc);
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return DateTime(std::chrono::duration_cast<std::chrono::milliseconds>(now).count(), Kind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::FromUnixSeconds(double s, Kind kind) {
  // Rounds to the nearest millisecond: 1.2346 s becomes 1235.
  return DateTime(static_cast<int64_t>(std::floor(s * 1000.0 + 0.5)), kind);
}

DateTime DateTime::FromFields(int year, int month, int day, int hour, int minute, int second, Kind kind) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // A negative value lets mktime work out whether daylight saving applies.
  tm.tm_isdst = -1;
  time_t t = kind == Kind::Utc ? timegm(&tm) : mktime(&tm);
  return DateTime(static_cast<int64_t>(t) * 1000, kind);
}

int64_t DateTime::UnixSeconds() const { return floorDiv(ms_, 1000); }

DateTime::Fields DateTime::fields() const {
  time_t t = static_cast<time_t>(UnixSeconds());
  std::tm tm{};
  if (kind_ == Kind::Utc)
    gmtime_r(&t, &tm);
  else
    localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday};
}

int DateTime::Year() const { return fields().year; }
int DateTime::Month() const { return fields().month; }
int DateTime::Day() const { return fields().day; }
int DateTime::Hour() const { return fields().hour; }
int DateTime::Minute() const { return fields().minute; }
int DateTime::Second() const { return fields().second; }
int DateTime::DayOfWeek() const { return fields().weekday; }

DateTime DateTime::Date() const {
  Fields f = fields();
  // Goes back through the calendar instead of subtracting the time of day, because a local day
  // with a clock change is not 24 hours long.
  return FromFields(f.year, f.month, f.day, 0, 0, 0, kind_);
}

bool DateTime::SameDay(const DateTime& other) const {
  // The other moment is put into this object's view first, so both are split into days by the same
  // zone.
  Fields a = fields(), b = DateTime(other.ms_, kind_).fields();
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

std::optional<DateTime> DateTime::Parse(const std::string& text, Kind kind) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char sep1 = 0, sep2 = 0;
  int n = std::sscanf(text.c_str(), "%4d%c%2d%c%2d", &y, &sep1, &mo, &sep2, &d);
  if (n != 5 || sep1 != sep2 || (sep1 != '-' && sep1 != '/')) return std::nullopt;
  // A four-digit year with one-digit month and day already takes 8 characters, so the separator
  // before the time is looked for from there. A bare date finds none and stays at midnight.
  size_t rest = text.find_first_of(" T", 8);
  if (rest != std::string::npos) {
    // Two matches are enough: missing seconds stay 0.
    if (std::sscanf(text.c_str() + rest + 1, "%2d:%2d:%2d", &h, &mi, &s) < 2) return std::nullopt;
  }
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60)
    return std::nullopt;
  return FromFields(y, mo, d, h, mi, s, kind);
}

std::string DateTime::ToString(const std::string& pattern) const {
  Fields f = fields();
  std::string out;
  char buf[16];
  for (size_t i = 0; i < pattern.size();) {
    auto take = [&](const char* token) {
      size_t len = std::char_traits<char>::length(token);
      if (pattern.compare(i, len, token) == 0) {
        i += len;
        return true;
      }
      return false;
    };
    // Longer tokens are tried before their one-letter forms; otherwise "MM" would match "M" twice
    // and print the month two times, unpadded.
    if (take("yyyy")) {
      std::snprintf(buf, sizeof buf, "%04d", f.year);
    } else if (take("MM")) {
      std::snprintf(buf, sizeof buf, "%02d", f.month);
    } else if (take("dd")) {
      std::snprintf(buf, sizeof buf, "%02d", f.day);
    } else if (take("HH")) {
      std::snprintf(buf, sizeof buf, "%02d", f.hour);
    } else if (take("mm")) {
      std::snprintf(buf, sizeof buf, "%02d", f.minute);
    } else if (take("ss")) {
      std::snprintf(buf, sizeof buf, "%02d", f.second);
    } else if (take("M")) {
      std::snprintf(buf, sizeof buf, "%d", f.month);
    } else if (take("d")) {
      std::snprintf(buf, sizeof buf, "%d", f.day);
    } else if (take("H")) {
      std::snprintf(buf, sizeof buf, "%d", f.hour);
    } else {
      // Anything else is copied one character at a time, so separators pass through and a lone "m"
      // or "s" comes out as that letter.
      buf[0] = pattern[i++];
      buf[1] = 0;
    }
    out += buf;
  }
  return out;
}

}  // namespace game
