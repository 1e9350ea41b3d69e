#pragma once
#include <string>

#include "game/foundation/DateTime.h"

namespace game {

class StringFast;

// A value with a unit index: value x 1000^unit.
struct BigNumber {
  double value = 0;
  int unit = 0;
};

// Count-down and clock texts, time stamps, and arithmetic on big numbers kept as a value and a unit.
// The blocking network-time queries are not built: nothing asks for network time, the cash layer works with
// the login's server time.
class CommonHelper {
 public:
  // "hh:mm:ss" from one hour on (hours at least two digits), "mm:ss" below; a type other than 0 leaves the
  // seconds out.
  static std::string ConvertToTime(long long seconds, int type = 0);
  static std::string ConvertToTimeEx(long long seconds);
  // "1d1h1min1s"; a type other than 0 leaves the seconds out from one hour on.
  static std::string ParseTimeSeconds(long long seconds, int type = 0);

  static long long GetTimeStamp();
  static DateTime GetLocalTime(long long stamp, bool accurateToMilliseconds);
  static DateTime GetUtcTime();
  static std::string GetUtcTimeString();
  static std::string GetUtcTimeStringNonHours();
  static std::string UtcNowToString(const DateTime& when);
  static std::string GetDefaultUTCTimeString() { return "01/01/2000"; }
  static DateTime GetDefaultUTCTime();
  static DateTime GetDummyDate();

  template <class T>
  static T FixNumber(T& value, int& unit) {
    while (value < 1000 && unit > 0) {
      value *= 1000;
      unit -= 1;
    }
    return value;
  }
  template <class T>
  static int FixUnit(T& value, int& unit) {
    while (value > 1000) {
      value /= 1000;
      unit += 1;
    }
    return unit;
  }
  static void AddValue(double& value, int& unit, double valueAdd, int unitAdd, double times = 1);
  static BigNumber MinusValue(double value, int unit, double valueMinus, int unitMinus);
  static BigNumber GetRealExchangeCoins(double exchange, int unitExchange, double rate, int coinExchangeUnit);
  static bool IsEqualOrSmaller(double valueBigger, int unitBigger, double valueSmaller, int unitSmaller);
  static bool IsSmaller(double valueBigger, int unitBigger, double valueSmaller, int unitSmaller);
  static double GetTimesValue(double coins, int unit, double valueIn, int unitIn);

 private:
  static StringFast& Buffer();
};

}  // namespace game
