/*
 * Passes rewarded advertisement requests to the facade and gives the popups a common clock and
 * failure handling for their purchase events. The elapsed time is measured from a moment kept in
 * the shared AppEventManager::m_TempBox.
 */
#include "game/lobby/PurchaseFunnel.h"

#include "engine/core/Log.h"
#include "game/bridges/AppEventTempBox.h"
#include "game/bridges/OrvanAdManager.h"
#include "game/foundation/PopupManager.h"

namespace game {

bool PurchaseFunnel::ShowRewardedAd(const std::string& place, std::function<void()> onEarned) {
  OrvanAdManager* ads = OrvanAdManager::instance.get();
  if (!ads) {
    engine::Log::warning("no advertisement facade: no rewarded advertisement for '" + place + "'");
    return false;
  }
  // Set before the advertisement is shown, so the listener is in place when it pays. There is one
  // slot, so a later request replaces the earlier callback.
  ads->adsFinishListerner = std::move(onEarned);
  ads->ShowRewardedAd(place, true);
  return true;
}

int PurchaseFunnel::SecondsSinceLastStep() {
  return static_cast<int>(DateTime::Now().SecondsSince(AppEventManager::m_TempBox.PurchaseFunnelStepElapsedTime));
}

void PurchaseFunnel::OnStoreFailure(int reason, AEM::PurchaseTypeOfPopup popupType, int position, float price,
                                    AEM::PurchaseReachedStep& step) {
  constexpr int kUserCancelled = 4;
  // Failures other than a cancel leave the caller's step unchanged.
  if (reason != kUserCancelled) {
    PopupManager::Instance()->Open(PopupType::PopupInAppPurchaseFailed);
    return;
  }
  AppEventManager::Instance()->SendAppEventPurchaseFunnelCanceled(popupType, position, price, SecondsSinceLastStep());
  step = AEM::PurchaseReachedStep::ClickedPurchaseButton;
}

}  // namespace game
