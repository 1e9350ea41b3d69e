/*
 * Holds the wheel's prizes by their position on the wheel, together with the spin counters, and
 * sends the wheel requests. A data reply passes through UpdateData, which sets the counters and
 * hands the prizes to SetData; later counter changes come through UpdateCount. The total spin
 * count also feeds the check number of the next spin request, so it has to be current before
 * SendWheelRequest.
 */
#include "game/cash/activities/WheelData.h"

#include "engine/core/Log.h"
#include "game/cash/activities/ActivityReading.h"
#include "game/cash/services/CashReply.h"
#include "game/cash/services/RedPacketData.h"

namespace game {

void WheelData::SendGetWheelDataRequest() {
  if (auto* client = ActivityReading::OpenClient()) client->SendGetWheelDataRequest(_bInitData);
}

int WheelData::SecCode(int rotateCount) {
  // The product is formed in long long because 300000 spins times 7919 is 2375700000, more than a
  // 32-bit int holds. The remainder takes the sign of the dividend, so a result of -1234 is moved
  // up to 8766.
  const long long mixed = (static_cast<long long>(rotateCount) * kFactor + kSecret) % 10000;
  return static_cast<int>(mixed < 0 ? mixed + 10000 : mixed);
}

void WheelData::SendWheelRequest() {
  if (auto* client = RedPacketData::Instance.get()) client->SendWheelRequest(SecCode(_rotateCount));
}

bool WheelData::IsValidPrizeList(const nlohmann::json& prizeList) {
  if (!prizeList.is_array()) return false;
  for (const auto& e : prizeList)
    if (!CashReply::IntOf(e, "prizeId") || !CashReply::TextOf(e, "descr") || !CashReply::IntOf(e, "prize")) return false;
  return true;
}

void WheelData::UpdateData(const nlohmann::json& prizeList, int rotateCount, int dailyRotateCount,
                           int allPlayersRotateCount) {
  // A negative count is stored as 0 here, whereas UpdateCount takes a negative value to mean "keep
  // the old one".
  _rotateCount = std::max(rotateCount, 0);
  _dailyRotateCount = std::max(dailyRotateCount, 0);
  _allPlayersRotateCount = std::max(allPlayersRotateCount, 0);
  SetData(prizeList);
  _bInitData = true;
}

void WheelData::SetData(const nlohmann::json& prizeList) {
  // A list that fails the check leaves the previous prizes in place. The check covers the same
  // three fields that are dereferenced below, so each of them has a value there.
  if (!IsValidPrizeList(prizeList)) return;
  _wheelData.clear();
  for (const auto& e : prizeList) {
    // The size is read before operator[] adds the entry, so the keys run 0, 1, 2 in list order.
    const int key = static_cast<int>(_wheelData.size());
    _wheelData[key] = {*CashReply::IntOf(e, "prizeId"), *CashReply::TextOf(e, "descr"), *CashReply::IntOf(e, "prize")};
  }
}

void WheelData::UpdateCount(int rotate, int daily, int all) {
  if (rotate >= 0) _rotateCount = rotate;
  if (daily >= 0) _dailyRotateCount = daily;
  if (all >= 0) _allPlayersRotateCount = all;
}

void WheelData::SetMaxLotteryTime(int times) {
  engine::Log::debug("SetMaxLotteryTime:" + std::to_string(times));
  _maxRotateCount = times;
}

// Searches from the lowest position, so of two entries with the same prizeId the first one is
// found.
int WheelData::GetPrizeIndex(int prizeId) {
  for (const auto& [index, m] : _wheelData)
    if (m.prizeId == prizeId) return index;
  return -1;
}

int WheelData::GetPrizeById(int prizeId) {
  const int index = GetPrizeIndex(prizeId);
  // The index is tested first because operator[] with -1 would insert an empty prize into the
  // table.
  return index < 0 ? 0 : _wheelData[index].prize;
}

std::string WheelData::GetPrizeDes(int prizeId) {
  const int index = GetPrizeIndex(prizeId);
  return index < 0 ? "" : _wheelData[index].descr;
}

void WheelData::Reset() {
  _wheelData.clear();
  _rotateCount = _dailyRotateCount = _allPlayersRotateCount = _maxRotateCount = 0;
  _bInitData = false;
}

}  // namespace game
