#pragma once
#include <optional>
#include <string>

#include "game/foundation/DateTime.h"

namespace game {

enum class BuffTimeEnum;

// The cash server's clock as seen on the device, the seven-day sign-in run and the per-network count of
// watched rewarded advertisements.
class DataManager {
 public:
  static constexpr const char* SEVEN_DAY_SIGN = "SEVEN_DAY_SIGN";
  static constexpr const char* kLastSignTime = "LastSignTime";
  // The network's counter key is its name followed by this.
  static constexpr const char* kCountSuffix = "count";

  // Called by the login reply with its server time text: keeps it and the device clock of this moment.
  static void UpdateServerTime(const std::string& serverTimeText);
  // The server's clock now (its wall-clock fields); the device's clock before the first login reply.
  static DateTime GetServerTime();
  static int GetNextDayRemainSeconds();

  static int GetCurSignDay();
  static bool IsTodaySigned();
  static void UpdateSignDay();
  static void ResetDay();
  static void InitSignTimes(const std::string& serverTimeText);

  static bool IsRemainAdCount(const std::string& network);
  static void UpdateAdTimes(const std::string& network);
  static void ResetTimes();
  // Cool-down kinds never hold an advertisement count of their own.
  static bool IsRemainAdCount(BuffTimeEnum) { return false; }

  static void Reset();

 private:
  static inline std::optional<DateTime> serverTime;  // the login's server clock, as fields
  static inline DateTime curNowTime;                 // the device clock when it was stored
};

}  // namespace game
