/*
 * Reports the player's answer to the quit prompt and acts on it. Each answer sends its own label
 * before the shared popup handling runs. Quit and the back key then go on to QuitOrPromote, which
 * opens the cross-promotion popup or ends the application, while the other two answers stop at the
 * base class.
 */
#include "game/lobby/PopupAppQuit.h"

#include "engine/core/Application.h"
#include "game/bridges/AppEventManager.h"
#include "game/foundation/PopupManager.h"
#include "game/gamedata/ServerDataTable.h"
#include "game/lobby/CM_main.h"

namespace game {

void PopupAppQuit::awake() {
  PopupCombination::awake();
  showCloseButton = true;
}

void PopupAppQuit::start() {
  AppEventManager::Instance()->SendAppEventMISCTryToQuitByBackButton();
  PopupCombination::start();
}

void PopupAppQuit::QuitOrPromote() {
  CM_main* promo = CM_main::instance();
  if (ServerDataTable::Instance()->EnableAndroidAppQuitCrossPromotionPopup && promo->isCrossPromotionSuceess &&
      promo->CM_LageBanner) {
    PopupManager::Instance()->Open(PopupType::PopupAppQuitCrossPromotion);
    return;
  }
  engine::Application::quit();
}

void PopupAppQuit::OnEventOK() {
  AppEventManager::Instance()->SendAppEventMISCPlayerRespondToQuitPopup("Quit");
  PopupCombination::OnEventOK();
  QuitOrPromote();
}

void PopupAppQuit::OnEventNegative() {
  AppEventManager::Instance()->SendAppEventMISCPlayerRespondToQuitPopup("Keep Playing");
  PopupCombination::OnEventNegative();
}

void PopupAppQuit::OnEventClose() {
  AppEventManager::Instance()->SendAppEventMISCPlayerRespondToQuitPopup("X button");
  PopupCombination::OnEventClose();
}

// Calls the base class's close, not this class's own, so one answer is not reported both as Back
// Button and as X button.
void PopupAppQuit::OnEventAppQuitByBackButton() {
  AppEventManager::Instance()->SendAppEventMISCPlayerRespondToQuitPopup("Back Button");
  PopupCombination::OnEventClose();
  QuitOrPromote();
}

}  // namespace game
