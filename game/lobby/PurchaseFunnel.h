#pragma once
#include <functional>
#include <string>

#include "game/bridges/AppEventManager.h"

namespace game {

// What the shop and the pack popups share: asking for the rewarded advertisement that pays a
// product, the time since the last purchase-funnel step, and a store failure.
class PurchaseFunnel {
 public:
  using AEM = AppEventManager;

  // Asks the advertisement facade for a rewarded advertisement; onEarned runs when it has paid.
  // False (logged) when there is no facade.
  static bool ShowRewardedAd(const std::string& place, std::function<void()> onEarned);
  static int SecondsSinceLastStep();
  // A cancelled store purchase is logged as such and moves the step back; any other failure opens
  // the purchase-failed popup.
  static void OnStoreFailure(int reason, AEM::PurchaseTypeOfPopup popupType, int position, float price,
                             AEM::PurchaseReachedStep& step);
};

}  // namespace game
