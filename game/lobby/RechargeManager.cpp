/*
 * Counts watched advertisements per product in the preference store and tells when a product has
 * earned its payout. IsReach advances the counter, and after a payout the caller must call
 * SaveWatchCounts to save the reset.
 */
#include "game/lobby/RechargeManager.h"

#include "engine/store/PreferenceStore.h"

namespace game {

const std::map<RechargeManager::StoreProductType, int> RechargeManager::rechargeData = {
    {StoreProductType::Coin1, 30},           {StoreProductType::Coin2, 60},
    {StoreProductType::Coin3, 90},           {StoreProductType::Coin4, 120},
    {StoreProductType::Coin5, 200},          {StoreProductType::StarterPack, 5},
    {StoreProductType::BoosterPackBomb, 50}, {StoreProductType::BoosterPackHBomb, 30},
    {StoreProductType::BoosterPackHammer, 20}, {StoreProductType::BoosterPackVBomb, 30},
};

int RechargeManager::GetNeedWatchCount(StoreProductType type) {
  auto it = rechargeData.find(type);
  // A product missing from the table pays after a single advertisement.
  return it == rechargeData.end() ? 1 : it->second;
}

int RechargeManager::GetAlreadyWatchCount(StoreProductType type) {
  auto* prefs = engine::PreferenceStore::currentOrNull();
  return prefs ? prefs->getInt(KeyOf(type), 0) : 0;
}

// Coin1 needs 30: a stored 28 becomes 29 and is saved, while a stored 29 reaches 30, returns true
// and goes back to 0, unsaved.
bool RechargeManager::IsReach(StoreProductType type) {
  const int watched = GetAlreadyWatchCount(type) + 1;
  const bool reached = watched >= GetNeedWatchCount(type);
  if (auto* prefs = engine::PreferenceStore::currentOrNull()) {
    prefs->setInt(KeyOf(type), reached ? 0 : watched);
    if (!reached) prefs->save();
  }
  return reached;
}

void RechargeManager::SaveWatchCounts() {
  if (auto* prefs = engine::PreferenceStore::currentOrNull()) prefs->save();
}

}  // namespace game
