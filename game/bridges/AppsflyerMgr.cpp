/*
 * Starts the attribution kit, fixes the install moment and sends events for watched
 * advertisements, later-day returns and purchases. TrackWatchAd drives most of it: it raises the
 * stored view count, sends that count's own events, then calls TrackRetain and TrackLogin2Day.
 * Both of these compare today with installTime, so Initialize has to run first. Marks in the
 * preference store keep the later-day events from being sent twice. The calendar helpers turn
 * dates into ticks and back, so that the install time can be stored as a number.
 */
#include "game/bridges/AppsflyerMgr.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/kits/AttributionKit.h"
#include "engine/kits/Kits.h"
#include "engine/store/PreferenceStore.h"

namespace game {

namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kEpochDay = 719162;

// Days from 0001-01-01 in the proleptic Gregorian calendar.
int64_t daysFromCivil(int64_t y, int m, int d) {
  // Years are counted from March, which puts the leap day at the very end; January and February
  // belong to the year before.
  y -= m <= 2;
  // Eras are blocks of 400 years, 146097 days each. The correction for negative years makes the
  // division round down.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Day within the March-based year: 1 March gives 0 and 1 January gives (153 * 10 + 2) / 5 = 306.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01 the first two terms add up to 719468, so the result is kEpochDay, 719162.
  return era * 146097 + doe - 719468 + kEpochDay;  // 0001-01-01 is day 0
}

void civilFromDays(int64_t z, int& year, int& month, int& day) {
  // Shifts to days since 0000-03-01, undoing daysFromCivil: day 0 becomes 306, which the steps
  // below turn back into 1 January of year 1.
  z += 719468 - kEpochDay;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Leap days are taken out before dividing by 365, or the last days of an era would spill into a
  // year too many.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

int dayOfYear(const DateTime& t) {
  // Counted from 1: 1 March is day 60, or 61 in a leap year.
  return static_cast<int>(daysFromCivil(t.Year(), t.Month(), t.Day()) - daysFromCivil(t.Year(), 1, 1)) + 1;
}

engine::PreferenceStore& prefs() { return engine::PreferenceStore::current(); }

}  // namespace

const std::map<int, std::string>& AppsflyerMgr::watchAdsEvents() {
  static const std::map<int, std::string> events{{5, "video5"},   {10, "video10"}, {15, "video15"}, {20, "video20"},
                                                 {25, "video25"}, {30, "video30"}, {40, "video40"}, {50, "video50"},
                                                 {60, "video60"}, {70, "video70"}, {80, "video80"}, {90, "video90"},
                                                 {100, "video100"}};
  return events;
}

const std::vector<int>& AppsflyerMgr::day2VideoCount() {
  static const std::vector<int> counts{1, 2, 3, 4, 5, 10, 15, 20, 25, 30, 50, 60, 70, 80, 90, 100, 110, 120};
  return counts;
}

int64_t AppsflyerMgr::ToTicks(const DateTime& local) {
  // The local clock's fields are counted as they read, with no offset kept, so FromTicks must also
  // build a local time.
  const DateTime t = local.ToLocalTime();
  const int64_t seconds = daysFromCivil(t.Year(), t.Month(), t.Day()) * 86400 + t.Hour() * 3600 + t.Minute() * 60 +
                          t.Second();
  // Before 1970 the remainder is negative; adding 1000 mends that, so -1 ms becomes 999.
  const int64_t ms = ((t.UnixMilliseconds() % 1000) + 1000) % 1000;
  return seconds * kTicksPerSecond + ms * 10'000;
}

DateTime AppsflyerMgr::FromTicks(int64_t ticks) {
  // Day 0 is the earliest date handled. Fractions of a second are dropped below.
  if (ticks < 0) ticks = 0;
  const int64_t seconds = ticks / kTicksPerSecond;
  int y = 1, m = 1, d = 1;
  civilFromDays(seconds / 86400, y, m, d);
  const int64_t rest = seconds % 86400;
  return DateTime::FromFields(y, m, d, static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
                              static_cast<int>(rest % 60), DateTime::Kind::Local);
}

void AppsflyerMgr::Initialize(const std::string& devKey) {
  auto& kit = engine::Kits::current().attribution();
  kit.setAppId(engine::Application::identifier());
  kit.start(devKey, kReceiverName);
  // The install time is written on the first run only and read back afterwards. Text that stoll
  // cannot convert gives tick 0, the year 1, so the install then counts as long past.
  if (prefs().hasKey(KEY_INSTALL_TIME)) {
    int64_t ticks = 0;
    try {
      ticks = std::stoll(prefs().getString(KEY_INSTALL_TIME));
    } catch (const std::exception&) {
      ticks = 0;
    }
    installTime = FromTicks(ticks);
  } else {
    installTime = DateTime::Now();
    prefs().setString(KEY_INSTALL_TIME, std::to_string(ToTicks(installTime)));
  }
}

void AppsflyerMgr::TrackEvent(const std::string& eventName, const std::string& value) {
  // The event's name serves as the key of its single parameter too.
  engine::Kits::current().attribution().sendEvent(eventName, {{eventName, value}});
}

void AppsflyerMgr::TrackWatchAd() {
  TrackEvent("RewardedAdCompleted", "1");
  const int n = prefs().getInt(KEY_WATCH_AD_COUNT) + 1;
  // Stored before TrackRetain is called, since that reads the count from the preferences.
  prefs().setInt(KEY_WATCH_AD_COUNT, n);
  // Only exact counts match: view 5 sends "video5" and view 35 sends nothing here. Views 1 to 4
  // are handled by the next line.
  if (auto it = watchAdsEvents().find(n); it != watchAdsEvents().end()) TrackEvent(it->second, "1");
  if (n <= 4) TrackEvent("video" + std::to_string(n), "1");
  TrackRetain();
  TrackLogin2Day();
}

bool AppsflyerMgr::IsLaterDayThanInstall() {
  const DateTime now = DateTime::Now();
  const DateTime install = installTime.ToLocalTime();
  return now.Year() > install.Year() || dayOfYear(now) > dayOfYear(install);
}

void AppsflyerMgr::TrackRetain() {
  if (!IsLaterDayThanInstall()) return;
  const auto& counts = day2VideoCount();
  // Walks down through all counts so far, so milestones reached on the install day are sent as
  // well once a later day comes. With 7 views stored it tries 5, 4, 3, 2 and 1.
  for (int c = prefs().getInt(KEY_WATCH_AD_COUNT); c >= 1; --c)
    if (std::find(counts.begin(), counts.end(), c) != counts.end()) TrackVideoCount(c);
}

void AppsflyerMgr::TrackVideoCount(int count) {
  const std::string key = KEY_DAY2_VIDEO + std::to_string(count);
  // The event's name is also the preference key of its mark, such as "_DAY_2_VIDEO5", so renaming
  // the event would send it again.
  if (prefs().getInt(key) != 0) return;
  TrackEvent(key, "1");
  prefs().setInt(key, 1);
}

void AppsflyerMgr::TrackLogin2Day() {
  if (prefs().getInt(KEY_DAY2) == 1 || !IsLaterDayThanInstall()) return;
  TrackEvent(KEY_DAY2, "1");
  prefs().setInt(KEY_DAY2, 1);
}

// The currency is fixed, so value must be an amount in US dollars, written as text.
void AppsflyerMgr::Purchase(const std::string& productId, const std::string& value) {
  engine::Kits::current().attribution().sendEvent(
      "af_purchase",
      {{"af_revenue", value}, {"af_content_type", "category_a"}, {"af_content_id", productId}, {"af_currency", "USD"}});
}

}  // namespace game
