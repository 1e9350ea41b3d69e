#include "game/bridges/TapjoyButtonScript.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/bridges/TapjoyManager.h"

namespace game {

void TapjoyButtonScript::start() {
  if (FreeText) FreeText->setText("Free");
}

void TapjoyButtonScript::update() {
  auto* wall = TapjoyManager::Instance.get();
  if (button) button->setInteractable(wall && wall->IsContentReady(PlacementName));
}

void TapjoyButtonScript::OnClickShowTapjoy(const std::string& placementName) {
  if (auto* wall = TapjoyManager::Instance.get()) wall->ShowTapjoyPlacement(placementName);
}

}  // namespace game
