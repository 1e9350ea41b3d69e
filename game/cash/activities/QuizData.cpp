/*
 * Sends the quiz requests and turns four kinds of reply into the static modules that the getters
 * expose. Requests leave only while the cash layer is open. Each parser first checks the fields it
 * needs and refuses the reply with a warning if one fails; only then does it write, so a module
 * never mixes an old reply with a new one. Reset returns all four modules to their defaults.
 */
#include "game/cash/activities/QuizData.h"

#include "engine/core/Log.h"
#include "game/cash/activities/ActivityReading.h"
#include "game/cash/services/RedPacketData.h"

namespace game {

namespace {
using R = ActivityReading;

}  // namespace

void QuizData::SendGetQuizRequest() {
  if (auto* c = R::OpenClient()) c->SendGetQuizRequest();
}

void QuizData::SendGetHistoryRequest(bool isSelf) {
  if (auto* c = R::OpenClient()) c->SendGetQuizHistoryRequest(isSelf);
}

void QuizData::SendSettlepreguessRequest() {
  if (auto* c = R::OpenClient()) c->SendSettlepreguessRequest();
}

bool QuizData::UpdateQuizData(const nlohmann::json& reply) {
  // Both lists are read ahead of the check because Ints answers none for a missing list or a bad
  // entry; an empty list is accepted.
  auto distribution = R::Ints(reply, "numberDistriCountList");
  auto numbers = R::Ints(reply, "numberList");
  if (!R::HasInts(reply, {"activityId", "activityStatus", "prize", "countLimit", "allPlayersGuessCount",
                          "cumulAllPlayersRotateCount"}) ||
      !R::HasTexts(reply, {"beginTime", "endTime"}) || !distribution || !numbers)
    return R::Refuse("quiz", "period");
  QuizModule& m = _QuizModule;
  m.activityId = R::Int(reply, "activityId");
  m.beginTime = R::Text(reply, "beginTime");
  m.endTime = R::Text(reply, "endTime");
  m.activityStatus = R::Int(reply, "activityStatus");
  m.prize = R::Int(reply, "prize");
  m.countLimit = R::Int(reply, "countLimit");
  m.allPlayersGuessCount = R::Int(reply, "allPlayersGuessCount");
  m.cumulAllPlayersRotateCount = R::Int(reply, "cumulAllPlayersRotateCount");
  m.numberDistriCountList = *distribution;
  m.numberList = *numbers;
  // Marks numberList as coming from a reply, so GetLimitCount can tell an empty list from no
  // period at all.
  m.hasNumberList = true;
  return true;
}

bool QuizData::UpdateHistory(const nlohmann::json& reply) {
  // IsList has to be asked separately: List gives an empty array for a missing member, and the old
  // winners would then be wiped.
  if (!R::HasInts(reply, {"totalPrize", "totalRecordCount"}) || !R::IsList(reply, "recordList")) return R::Refuse("quiz", "winners");
  // Every record is checked before one is stored. For nickname and headImgUrl the key is enough,
  // and a value that reads as no text is kept as empty.
  for (const auto& e : R::List(reply, "recordList"))
    if (!R::HasInts(e, {"activityId", "guessNumber", "prize", "playerId"}) || !R::HasKeys(e, {"nickname", "headImgUrl"}))
      return R::Refuse("quiz", "winners");
  _QuizHistoryModule.totalPrize = R::Int(reply, "totalPrize");
  _QuizHistoryModule.totalRecordCount = R::Int(reply, "totalRecordCount");
  _QuizHistoryModule.recordList.clear();
  for (const auto& e : R::List(reply, "recordList"))
    _QuizHistoryModule.recordList.push_back({R::Int(e, "activityId"), R::Int(e, "guessNumber"), R::Int(e, "prize"),
                                             R::Int(e, "playerId"), R::Text(e, "nickname"), R::Text(e, "headImgUrl")});
  return true;
}

bool QuizData::UpdateMyHistory(const nlohmann::json& reply) {
  if (!R::IsList(reply, "recordList")) return R::Refuse("quiz", "own history");
  for (const auto& e : R::List(reply, "recordList"))
    if (!R::HasInts(e, {"activityId", "guessNumber", "prize"})) return R::Refuse("quiz", "own history");
  _QuizMyHistoryModule.recordList.clear();
  for (const auto& e : R::List(reply, "recordList")) {
    // Only three fields are read for the player's own guesses, so playerId, nickname and
    // headImgUrl keep their defaults.
    QuizHistoryItemModule item;
    item.activityId = R::Int(e, "activityId");
    item.guessNumber = R::Int(e, "guessNumber");
    item.prize = R::Int(e, "prize");
    _QuizMyHistoryModule.recordList.push_back(item);
  }
  return true;
}

bool QuizData::UpdateSetlepreData(const nlohmann::json& reply) {
  auto numbers = R::Ints(reply, "preNumberList");
  if (!R::HasInts(reply, {"activityId", "guessNumber", "prize", "playerId", "guessCount"}) ||
      !R::HasTexts(reply, {"beginTime", "endTime"}) || !R::HasKeys(reply, {"nickname", "headImgUrl"}) || !numbers)
    return R::Refuse("quiz", "settlement");
  QuizSettlepreModule& m = _QuizSettlepreModule;
  m.activityId = R::Int(reply, "activityId");
  m.beginTime = R::Text(reply, "beginTime");
  m.endTime = R::Text(reply, "endTime");
  m.guessNumber = R::Int(reply, "guessNumber");
  m.prize = R::Int(reply, "prize");
  m.playerId = R::Int(reply, "playerId");
  m.guessCount = R::Int(reply, "guessCount");
  m.nickname = R::Text(reply, "nickname");
  m.headImgUrl = R::Text(reply, "headImgUrl");
  m.preNumberList = *numbers;
  return true;
}

// With a countLimit of 10 and 3 entries in numberList, 7 are left; before the first accepted
// period the answer is 0.
int QuizData::GetLimitCount() {
  if (!_QuizModule.hasNumberList) return 0;
  return _QuizModule.countLimit - static_cast<int>(_QuizModule.numberList.size());
}

void QuizData::Reset() {
  _QuizModule = {};
  _QuizHistoryModule = {};
  _QuizMyHistoryModule = {};
  _QuizSettlepreModule = {};
}

}  // namespace game
