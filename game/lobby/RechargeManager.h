#pragma once
#include <map>

#include "game/foundation/MonoSingleton.h"
#include "game/lobby/IAPManager.h"

namespace game {

// Counts the rewarded advertisements watched for each product, across runs; the one that reaches the
// product's number pays it out and the count starts again.
class RechargeManager : public MonoSingleton<RechargeManager> {
 public:
  using StoreProductType = IAPManager::StoreProductType;
  const char* typeName() const override { return "RechargeManager"; }

  static const std::map<StoreProductType, int> rechargeData;

  // A product not in the table needs one advertisement.
  static int GetNeedWatchCount(StoreProductType type);
  static int GetAlreadyWatchCount(StoreProductType type);
  // Counts one completed advertisement; true when it reached the product's number (the count restarts).
  // A restarted count is only kept in memory: the caller pays the product out, then SaveWatchCounts(), so a
  // kill between the two files leaves the count unspent rather than the payout lost.
  static bool IsReach(StoreProductType type);
  static void SaveWatchCounts();
  static std::string KeyOf(StoreProductType type) { return "productType_" + IAPManager::NameOf(type); }
};

}  // namespace game
