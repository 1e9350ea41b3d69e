/*
 * Formats durations and dates and does arithmetic on numbers split into a value and a unit, where
 * one unit step is a factor of 1000. The two clock formatters share one text buffer. The
 * comparisons look at units before values, so they need operands already scaled by FixUnit or
 * FixNumber.
 */
#include "game/cash/services/CommonHelper.h"

#include <cmath>

#include "game/cash/services/StringFast.h"

namespace game {

// One buffer serves every call, so each formatter clears it first and must finish its text before
// another begins. Nothing here locks it for use from several threads.
StringFast& CommonHelper::Buffer() {
  static StringFast buffer(32);
  return buffer;
}

namespace {
void twoDigits(StringFast& s, long long v) {
  if (v < 10) s.Append('0');
  s.Append(v);
}
}  // namespace

// 3661 gives "01:01:01", or "01:01" with a type other than 0; 61 gives "01:01" as well, there
// meaning minutes and seconds. Negative input counts as 0.
std::string CommonHelper::ConvertToTime(long long seconds, int type) {
  if (seconds < 0) seconds = 0;
  const long long h = seconds / 3600, m = seconds % 3600 / 60, s = seconds % 60;
  StringFast& b = Buffer();
  b.Clear();
  if (h > 0) {
    twoDigits(b, h);
    b.Append(':');
  }
  twoDigits(b, m);
  if (type == 0) {
    b.Append(':');
    twoDigits(b, s);
  }
  return b.ToString();
}

// Hours are always shown, so 61 gives "00:01:01".
std::string CommonHelper::ConvertToTimeEx(long long seconds) {
  if (seconds < 0) seconds = 0;
  StringFast& b = Buffer();
  b.Clear();
  twoDigits(b, seconds / 3600);
  b.Append(':');
  twoDigits(b, seconds % 3600 / 60);
  b.Append(':');
  twoDigits(b, seconds % 60);
  return b.ToString();
}

std::string CommonHelper::ParseTimeSeconds(long long seconds, int type) {
  if (seconds < 0) seconds = 0;
  const long long d = seconds / 86400, h = seconds % 86400 / 3600, m = seconds % 3600 / 60, s = seconds % 60;
  std::string out;
  // Each test is on the total, not on the part, so zero parts in the middle stay: 86400 gives
  // "1d0h0min0s".
  if (seconds >= 86400) out += std::to_string(d) + "d";
  if (seconds >= 3600) out += std::to_string(h) + "h";
  if (seconds >= 60) out += std::to_string(m) + "min";
  if (seconds < 3600 || type == 0) out += std::to_string(s) + "s";
  return out;
}

// Rounds to the nearest second, so 1500 milliseconds give 2.
long long CommonHelper::GetTimeStamp() { return std::llround(DateTime::UtcNow().UnixMilliseconds() / 1000.0); }

DateTime CommonHelper::GetLocalTime(long long stamp, bool accurateToMilliseconds) {
  // 08:00 on this day is the Unix epoch as a clock at UTC+8 shows it.
  const DateTime start = DateTime::FromFields(1970, 1, 1, 8, 0, 0, DateTime::Kind::Local);
  const double seconds = accurateToMilliseconds ? stamp / 1000.0 : static_cast<double>(stamp);
  return start.AddSeconds(seconds).ToLocalTime();
}

DateTime CommonHelper::GetUtcTime() { return DateTime::UtcNow(); }
std::string CommonHelper::GetUtcTimeString() { return UtcNowToString(GetUtcTime()); }
std::string CommonHelper::GetUtcTimeStringNonHours() { return GetUtcTime().ToUniversalTime().ToString("MM/dd/yyyy"); }
std::string CommonHelper::UtcNowToString(const DateTime& when) {
  return when.ToUniversalTime().ToString("MM/dd/yyyy HH:mm:ss");
}
DateTime CommonHelper::GetDefaultUTCTime() { return DateTime::FromFields(2000, 1, 1, 0, 0, 0, DateTime::Kind::Utc); }
DateTime CommonHelper::GetDummyDate() { return DateTime::FromFields(1000, 1, 1, 0, 0, 0, DateTime::Kind::Utc); }

// The sum is kept in the larger of the two units: 1.5 at unit 1 plus 500 at unit 0 is 1.5 + 500 x
// 0.001 = 2 at unit 1. FixUnit then moves up only above 1000, so exactly 1000 stays.
void CommonHelper::AddValue(double& value, int& unit, double valueAdd, int unitAdd, double times) {
  if (unitAdd < unit) {
    value += valueAdd * times * std::pow(0.001, unit - unitAdd);
  } else {
    value = valueAdd * times + value * std::pow(0.001, unitAdd - unit);
    unit = unitAdd;
  }
  FixUnit(value, unit);
}

// Never goes below zero. A smaller first unit counts as a smaller number outright, without a look
// at the values.
BigNumber CommonHelper::MinusValue(double value, int unit, double valueMinus, int unitMinus) {
  if (unit < unitMinus) return {0, 0};
  // More than five units apart, the amount would be scaled by 1e-18 or less, too little to change
  // a double near 1, so it is left out.
  if (unit - unitMinus <= 5) value -= valueMinus * std::pow(0.001, unit - unitMinus);
  if (value < 0) return {0, 0};
  // FixNumber goes down as far as it can, then FixUnit comes back up: 0.5 at unit 1 ends as 500 at
  // unit 0.
  FixNumber(value, unit);
  FixUnit(value, unit);
  return {value, unit};
}

BigNumber CommonHelper::GetRealExchangeCoins(double exchange, int unitExchange, double rate, int coinExchangeUnit) {
  BigNumber coins{exchange * rate, unitExchange + coinExchangeUnit};
  FixUnit(coins.value, coins.unit);
  return coins;
}

// Asks whether the second pair is at most the first.
bool CommonHelper::IsEqualOrSmaller(double valueBigger, int unitBigger, double valueSmaller, int unitSmaller) {
  if (unitSmaller != unitBigger) return unitSmaller < unitBigger;
  return valueSmaller <= valueBigger;
}

// Asks the opposite way round: true when the first pair is below the second, so 1 against 2 at the
// same unit gives true.
bool CommonHelper::IsSmaller(double valueBigger, int unitBigger, double valueSmaller, int unitSmaller) {
  if (unitBigger != unitSmaller) return unitBigger < unitSmaller;
  return valueBigger < valueSmaller;
}

// Counts how many whole times the second amount fits in the first: 5 at unit 1 over 2 at unit 0 is
// 2.5 at unit 1, scaled to 2500. A zero divisor gives 0.
double CommonHelper::GetTimesValue(double coins, int unit, double valueIn, int unitIn) {
  if (valueIn == 0) return 0;
  double value = coins / valueIn;
  int u = unit - unitIn;
  FixNumber(value, u);
  return std::floor(value);
}

}  // namespace game
