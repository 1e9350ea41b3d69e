#include "game/level/Booster.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/lobby/PlayerDataManager.h"

namespace game {

const char* Booster::IconSpriteName(BoosterType type) {
  switch (type) {
    case BoosterType::Hammer:
      return "icon_booster_hammer";
    case BoosterType::CandyPack:
      return "icon_booster_candy_pack";
    case BoosterType::Shuffle:
      return "icon_booster_shuffle";
    case BoosterType::HBomb:
      return "icon_booster_hbomb";
    case BoosterType::VBomb:
      return "icon_booster_vbomb";
    default:
      return "";
  }
}

void Booster::Caching() {
  engine::GameObject* go = gameObject();
  if (engine::GameObject* item = go->find("Item")) itemImage = item->getComponent<engine::Image>();
  buttonBuy = go->find("Button_buy");
  buttonNumberObj = go->find("Button_number");
  if (engine::GameObject* count = go->find("Button_number/Text")) TextBoosterCount = count->getComponent<engine::Text>();
}

void Booster::ForceStart() {
  Caching();
  if (itemImage) itemImage->setSprite(engine::Sprites::load(IconSpriteName(boosterType)));
  if (buttonBuy) buttonBuy->setActive(false);
  UpdateTextBoosterCount();
}

void Booster::UpdateTextBoosterCount() {
  const int index = static_cast<int>(boosterType);
  if (index < 0 || index >= static_cast<int>(BoosterType::Max)) return;
  const int stock = PlayerDataManager::Instance()->BoosterCount[static_cast<size_t>(index)];
  if (buttonBuy) buttonBuy->setActive(stock == 0);
  if (buttonNumberObj) buttonNumberObj->setActive(stock > 0);
  if (TextBoosterCount) TextBoosterCount->setText(std::to_string(stock));
}

}  // namespace game
