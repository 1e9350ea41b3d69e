#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/foundation/DateTime.h"

namespace game {

// Reports the install and a few milestones to the attribution kit: its start, one-value events, the
// rewarded-view milestones and the second-day events.
class AppsflyerMgr {
 public:
  static constexpr const char* kReceiverName = "AppsFlyerTrackerCallbacks";
  static constexpr const char* KEY_INSTALL_TIME = "_PLAYER_INSTALL_TIME_NEW";
  static constexpr const char* KEY_WATCH_AD_COUNT = "_WATCH_AD_COUNT";
  static constexpr const char* KEY_DAY2 = "_DAY2";
  static constexpr const char* KEY_DAY2_VIDEO = "_DAY_2_VIDEO";
  static constexpr const char* KEY_AF_STATUS = "_AF_STATUS";

  static inline DateTime installTime;
  static const std::map<int, std::string>& watchAdsEvents();
  static const std::vector<int>& day2VideoCount();

  // Starts the kit with the developer key and fixes the install moment.
  static void Initialize(const std::string& devKey);
  static void TrackEvent(const std::string& eventName, const std::string& value);
  static void TrackWatchAd();
  static void TrackRetain();
  static void TrackLogin2Day();
  static void TrackVideoCount(int count);
  static void Purchase(const std::string& productId, const std::string& value);

  // Today is on a later day than the install: a later year, or a later day of the year.
  static bool IsLaterDayThanInstall();
  // 100-nanosecond ticks since 0001-01-01 00:00 of the local calendar, and back.
  static int64_t ToTicks(const DateTime& local);
  static DateTime FromTicks(int64_t ticks);
};

}  // namespace game
