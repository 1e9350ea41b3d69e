/*
 * Keeps the treasure lottery's current period, last settlement and winner records, and writes out
 * how a winning number came about. Replies are checked whole by validPeriod and validRuns, then
 * converted by period and runs, so a refused reply leaves the stored data alone. The request
 * methods do nothing unless the cash layer is open. The time and product helpers use no stored
 * state.
 */
#include "game/cash/activities/RaidersData.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "game/cash/activities/ActivityReading.h"
#include "game/cash/services/RedPacketData.h"

namespace game {

namespace {
using R = ActivityReading;
using Json = nlohmann::json;

bool validRuns(const Json& list) {
  for (const auto& e : list)
    if (!R::HasInts(e, {"number", "count"})) return false;
  return true;
}

// Keyed by starting number, so the runs come out ascending and a repeated start keeps its last
// count.
std::map<int, int> runs(const Json& list) {
  std::map<int, int> out;
  for (const auto& e : list) out[R::Int(e, "number")] = R::Int(e, "count");
  return out;
}

bool validPeriod(const Json& e) {
  return R::HasInts(e, {"activityId", "catchNumber", "prize", "playerId", "catchCount"}) &&
         R::HasTexts(e, {"displayActivityId", "beginTime", "endTime", "firstCatchTime"}) &&
         R::HasKeys(e, {"nickname", "headImgUrl"});
}

// Expects an entry that validPeriod accepted, since a field that cannot be read would silently
// become 0 or empty. preNumberList stays empty; callers that have one fill it afterwards.
RaidersSettlepreModule period(const Json& e) {
  RaidersSettlepreModule m;
  m.activityId = R::Int(e, "activityId");
  m.displayActivityId = R::Text(e, "displayActivityId");
  m.beginTime = R::Text(e, "beginTime");
  m.endTime = R::Text(e, "endTime");
  m.firstCatchTime = R::Text(e, "firstCatchTime");
  m.catchNumber = R::Int(e, "catchNumber");
  m.prize = R::Int(e, "prize");
  m.playerId = R::Int(e, "playerId");
  m.catchCount = R::Int(e, "catchCount");
  m.nickname = R::Text(e, "nickname");
  m.headImgUrl = R::Text(e, "headImgUrl");
  return m;
}
}  // namespace

void RaidersData::SendGetTreasureDataRequest() {
  if (auto* c = R::OpenClient()) c->SendGetTreasureDataRequest();
}
void RaidersData::SendExchangerChatchNumRequest(int count) {
  if (auto* c = R::OpenClient()) c->SendExchangerChatchNumRequest(count);
}
void RaidersData::SendGetCatchWinRecordRequest(bool isSelf) {
  if (auto* c = R::OpenClient()) c->SendGetCatchWinRecordRequest(isSelf);
}
void RaidersData::SendGetPreCatchRequest() {
  if (auto* c = R::OpenClient()) c->SendGetPreCatchRequest(false);
}

bool RaidersData::UpdateRaidersData(const Json& reply) {
  if (!R::HasInts(reply, {"activityId", "activityStatus", "catchNumberLimit", "prize", "countLimit",
                          "allPlayersCatchCount"}) ||
      !R::HasTexts(reply, {"firstCatchTime", "displayActivityId"}) || !R::IsList(reply, "numberList") ||
      !validRuns(R::List(reply, "numberList")))
    return R::Refuse("lottery", "period");
  RaidersDataModule& m = _RaidersDataModule;
  m.activityId = R::Int(reply, "activityId");
  m.firstCatchTime = R::Text(reply, "firstCatchTime");
  m.activityStatus = R::Int(reply, "activityStatus");
  m.catchNumberLimit = R::Int(reply, "catchNumberLimit");
  m.prize = R::Int(reply, "prize");
  m.countLimit = R::Int(reply, "countLimit");
  m.allPlayersCatchCount = R::Int(reply, "allPlayersCatchCount");
  m.displayActivityId = R::Text(reply, "displayActivityId");
  m.numberList = runs(R::List(reply, "numberList"));
  return true;
}

bool RaidersData::UpdateSetlepreData(const Json& reply) {
  if (!validPeriod(reply) || !R::IsList(reply, "preNumberList") || !validRuns(R::List(reply, "preNumberList")))
    return R::Refuse("lottery", "settlement");
  _RaidersSettlepreModule = period(reply);
  // Must follow the assignment above, which replaces the whole module and so empties
  // preNumberList.
  _RaidersSettlepreModule.preNumberList = runs(R::List(reply, "preNumberList"));
  return true;
}

// Takes the bare record array, not a reply around it. The number runs are neither required nor
// kept for these records.
bool RaidersData::UpdateAllPlayerHistory(const Json& recordList) {
  if (!recordList.is_array()) return R::Refuse("lottery", "records");
  for (const auto& e : recordList)
    if (!validPeriod(e)) return R::Refuse("lottery", "records");
  _AllPlayerHistoryList.clear();
  for (const auto& e : recordList) _AllPlayerHistoryList.push_back(period(e));
  return true;
}

bool RaidersData::UpdateMyHistory(const Json& reply) {
  if (!validPeriod(reply) || !R::IsList(reply, "preNumberList") || !validRuns(R::List(reply, "preNumberList")))
    return R::Refuse("lottery", "last period");
  // The list is replaced, not extended, so after an accepted reply it holds exactly one period.
  _MyHistoryList.clear();
  RaidersSettlepreModule m = period(reply);
  m.preNumberList = runs(R::List(reply, "preNumberList"));
  _MyHistoryList.push_back(std::move(m));
  return true;
}

int RaidersData::GetTotalCount(const std::map<int, int>& numberMap) {
  int total = 0;
  // A run covers count + 1 numbers, so start 100 with count 2 and start 500 with count 0 give 3 +
  // 1 = 4.
  for (const auto& [start, count] : numberMap) total += count + 1;
  return total;
}

// Splits at the colons and weighs the pieces from the right by 1, 100 and 10000, so "12:30:45"
// gives 45 + 3000 + 120000 = 123045. These are the clock's digits read as one number, not a count
// of seconds.
long long RaidersData::ChangeRaidersTimeToInteger(const std::string& time) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t colon; (colon = time.find(':', start)) != std::string::npos; start = colon + 1)
    parts.push_back(time.substr(start, colon - start));
  parts.push_back(time.substr(start));
  long long value = 0, scale = 1;
  for (auto it = parts.rbegin(); it != parts.rend(); ++it, scale *= 100) {
    auto n = CashReply::IntOf(Json{{"v", *it}}, "v");
    // A piece that does not read as a number adds 0 but still takes up its two digits.
    value += n.value_or(0) * scale;
  }
  return value;
}

std::string RaidersData::GetRaidersResultDetail(const std::string& begin, const std::string& end) {
  const long long a = ChangeRaidersTimeToInteger(begin), b = ChangeRaidersTimeToInteger(end);
  // Times of 105 and 2000 multiply to 210000, printed as 0, then 210 inside the colour tag, then
  // 000. The tag marks the product's thousands group, and zero padding keeps both lower groups
  // three digits wide.
  const long long p = a * b;
  char text[160];
  std::snprintf(text, sizeof text, "%lldx%lld = %lld<color=#ffffff>%03lld</color>%03lld", a, b, p / 1000000,
                p / 1000 - p / 1000000 * 1000, p % 1000);
  return text;
}

void RaidersData::Reset() {
  _RaidersDataModule = {};
  _RaidersSettlepreModule = {};
  _AllPlayerHistoryList.clear();
  _MyHistoryList.clear();
}

}  // namespace game
