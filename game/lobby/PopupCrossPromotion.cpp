/*
 * Shows the promoted application's banner and opens its address when the player accepts. start
 * needs both the success flag and the banner from CM_main, and without them it removes the popup
 * before the base class starts. Pressing the button sets isPressDownloadButton, which the close
 * handler reads.
 */
#include "game/lobby/PopupCrossPromotion.h"

#include "engine/core/Application.h"
#include "game/bridges/AppEventManager.h"
#include "game/foundation/PopupManager.h"
#include "game/lobby/CM_main.h"

namespace game {

void PopupCrossPromotion::awake() {
  PopupCombination::awake();
  showCloseButton = true;
}

void PopupCrossPromotion::start() {
  CM_main* promo = CM_main::instance();
  if (!promo->isCrossPromotionSuceess || !promo->CM_LageBanner) {
    // Off the stack first, so the blocker does not stay up for a popup that is gone.
    if (auto* popups = PopupManager::InstanceOrNull(); popups && popups->CurrentPopup.get() == this) popups->Close();
    else engine::destroy(gameObject());
    return;
  }
  if (ImageBanner) ImageBanner->setTexture(promo->CM_LageBanner);
  PopupCombination::start();
}

void PopupCrossPromotion::OnEventOK() {
  isPressDownloadButton = true;
  AppEventManager::Instance()->SendAppEventVantorraCrossPromotionConversionRate(false, "Corsspromotion Icon");
  PopupCombination::OnEventOK();
  const std::string& url = CM_main::instance()->TargetAppUrl;
  if (!url.empty()) engine::Application::openURL(url);
}

void PopupCrossPromotion::OnEventClose() {
  // Only a close without a download press reports true here; OnEventOK has already reported false
  // for the press, so one showing is not counted both ways.
  if (!isPressDownloadButton)
    AppEventManager::Instance()->SendAppEventVantorraCrossPromotionConversionRate(true, "Corsspromotion Icon");
  PopupCombination::OnEventClose();
}

}  // namespace game
