/*
 * Files the level red packets from server replies by type and answers lookups from those buckets.
 * Requests go out through the cash client; an incoming prize list is checked whole, filed, and
 * then announced through ViewRefresh. Until a type has been filed, its lookups answer null, -1 or
 * 0.
 */
#include "game/cash/activities/LevelRedData.h"

#include "engine/core/World.h"
#include "game/cash/activities/ActivityReading.h"
#include "game/cash/services/CashReply.h"
#include "game/cash/services/RedPacketData.h"

namespace game {

void LevelRedData::awake() {
  Instance = this;
  engine::dontDestroyOnLoad(gameObject());
}

// An instance that has since been replaced must not clear the newer one's registration.
void LevelRedData::onDestroy() {
  if (Instance == this) Instance.reset();
}

void LevelRedData::SendGetLevePrizeRequest(int type) {
  if (auto* client = ActivityReading::OpenClient()) client->SendGetLevePrizeRequest(type);
}

void LevelRedData::SendClaimLevelPrizeRequest(int prizeId, int type) {
  if (auto* client = RedPacketData::Instance.get()) client->SendClaimLevelPrizeRequest(prizeId, type);
}

bool LevelRedData::IsValidPrizeList(const nlohmann::json& prizeList) {
  if (!prizeList.is_array()) return false;
  for (const auto& e : prizeList)
    for (const char* key : {"prizeId", "level", "prize", "status", "type"})
      if (!CashReply::IntOf(e, key)) return false;
  return true;
}

void LevelRedData::UpdateLevelRedData(const nlohmann::json& prizeList) {
  if (IsValidPrizeList(prizeList)) {
    bool first = true;
    for (const auto& e : prizeList) {
      LevelRedModule m{*CashReply::IntOf(e, "type"), *CashReply::IntOf(e, "prizeId"), *CashReply::IntOf(e, "level"),
                       *CashReply::IntOf(e, "prize"), *CashReply::IntOf(e, "status")};
      Bucket& bucket = _LevelRedData[m.type];
      // A reply carries the prizes of the type that was asked for: they replace that type's.
      if (first) bucket.clear();
      first = false;
      // A repeated id overwrites its earlier entry in place, which keeps the first-filed order
      // that GetLevelRedprizeId follows.
      auto same = std::find_if(bucket.begin(), bucket.end(), [&](const LevelRedModule& o) { return o.prizeId == m.prizeId; });
      if (same != bucket.end())
        *same = m;
      else
        bucket.push_back(m);
    }
  }
  // Subscribers are told even when the list was empty or refused and the buckets stayed as they
  // were.
  if (ViewRefresh.HasSubscribers()) ViewRefresh.Raise();
}

// The pointer reaches into the bucket, so do not keep it across a later UpdateLevelRedData, which
// may clear or grow that bucket.
const LevelRedModule* LevelRedData::GetLevelRedModule(int type, int level) const {
  auto bucket = _LevelRedData.find(type);
  if (bucket == _LevelRedData.end()) return nullptr;
  for (const auto& m : bucket->second)
    if (m.level == level) return &m;
  return nullptr;
}

int LevelRedData::GetLevelRedprizeId(int type) const {
  auto bucket = _LevelRedData.find(type);
  if (bucket == _LevelRedData.end()) return -1;
  for (const auto& m : bucket->second)
    if (m.status == 1) return m.prizeId;
  return -1;
}

// A packet that cannot be claimed and an id that is not filed both give 0.
int LevelRedData::GetPrize(int type, int prizeId) const {
  auto bucket = _LevelRedData.find(type);
  if (bucket == _LevelRedData.end()) return 0;
  for (const auto& m : bucket->second)
    if (m.prizeId == prizeId) return m.status == 1 ? m.prize : 0;
  return 0;
}

}  // namespace game
