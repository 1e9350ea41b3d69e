#include "game/lobby/PopupBoosterPack.h"

#include "engine/store/PreferenceStore.h"
#include "game/foundation/PopupManager.h"

namespace game {

std::string PopupBoosterPack::BoughtKey(BoosterPackType type) {
  static const char* const names[] = {"CandyPack", "Hammer", "HBomb", "VBomb"};
  return std::string("BuyBoosterV2") + names[static_cast<int>(type)];
}

void PopupBoosterPack::OnPurchaseSuccess() {
  if (auto* prefs = engine::PreferenceStore::currentOrNull()) prefs->setInt(BoughtKey(boosterPackType), 1);
}

void PopupBoosterPack::OnEventClose() {
  Popup::OnEventClose();
  PopupManager::Instance()->Open(PopupType::PopupInGameItemStore);
}

}  // namespace game
