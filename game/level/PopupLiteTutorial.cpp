/*
 * Shows the tutorial page whose place in the list equals the given index, along with its text. A
 * native advertisement is asked for on enabling and hidden on disabling.
 */
#include "game/level/PopupLiteTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/bridges/OrvanAdManager.h"
#include "game/foundation/LocalizeUtil.h"

namespace game {

void PopupLiteTutorial::SetData(int tutorialIndex) {
  // Index 2 turns on the third group and fetches the text "tutorial2"; an index outside the list
  // turns every group off.
  for (size_t i = 0; i < ObjTutorailGroups.size(); ++i)
    if (ObjTutorailGroups[i]) ObjTutorailGroups[i]->setActive(static_cast<int>(i) == tutorialIndex);
  if (TextTutorialDesc) TextTutorialDesc->setText(LocalizeUtil::GetText("tutorial" + std::to_string(tutorialIndex)));
}

void PopupLiteTutorial::start() {
  Popup::start();
  if (textClose) textClose->setText(LocalizeUtil::GetText("Close"));
}

void PopupLiteTutorial::onEnable() {
  Popup::onEnable();
  if (OrvanAdManager* ads = OrvanAdManager::instance.get()) ads->ShowNativeAd();
}

void PopupLiteTutorial::onDisable() {
  if (OrvanAdManager* ads = OrvanAdManager::instance.get()) ads->HideNativeAd();
}

}  // namespace game
