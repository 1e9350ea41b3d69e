/*
 * Swaps the sprite through the string manager at start unless the selected language is English,
 * and on a later enable only when the language differs from the one recorded by the last refresh.
 */
#include "game/foundation/LocalizingImage.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/foundation/XMLStringManager.h"

namespace game {

void LocalizingImage::start() {
  if (XMLStringManager::Instance()->SelectedLanguageCode != LanguageCode::en) Refresh();
}

void LocalizingImage::onEnable() {
  if (isInit && XMLStringManager::Instance()->SelectedLanguageCode != setLangCode) Refresh();
}

void LocalizingImage::Refresh() {
  auto* manager = XMLStringManager::Instance();
  if (auto* image = getComponent<engine::Image>()) {
    std::string name = image->sprite() ? image->sprite()->name() : std::string();
    image->setSprite(manager->GetSprite(name));
  }
  setLangCode = manager->SelectedLanguageCode;
  isInit = true;
}

}  // namespace game
