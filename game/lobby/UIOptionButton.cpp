/*
 * Opens the settings popup with this button's menu type, first cancelling a booster if a level is
 * running and its CanIWait agrees.
 */
#include "game/lobby/UIOptionButton.h"

#include "game/foundation/PopupManager.h"
#include "game/level/GameMain.h"
#include "game/lobby/PopupSetting.h"
#include "game/lobby/UIManager.h"

namespace game {

void UIOptionButton::OnPressMainButton() {
  if (GameMain* level = GameMain::main.get(); level && level->CanIWait()) UIManager::Instance()->CancelBooster();
  auto* popup = dynamic_cast<PopupSetting*>(PopupManager::Instance()->Open(PopupType::PopupSetting));
  if (popup) popup->SetPopup(optionMenuType);
}

}  // namespace game
