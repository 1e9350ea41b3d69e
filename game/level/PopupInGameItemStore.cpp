/*
 * Fills the store with one row per shop pack of the chosen booster, by looking up the booster's
 * pack ids in the shop table. SetPopup rebuilds the rows on each call, reusing the laid-out row
 * first and copying it for further packs. Closing hides the coin display again, and a native
 * advertisement is shown when the popup is enabled and hidden when it is disabled.
 */
#include "game/level/PopupInGameItemStore.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "game/bridges/OrvanAdManager.h"
#include "game/foundation/LocalizeUtil.h"
#include "game/gamedata/ServerDataTable.h"
#include "game/level/ItemsInGameStore.h"
#include "game/lobby/PlayerDataManager.h"
#include "game/lobby/UIManager.h"

namespace game {

void PopupInGameItemStore::SetPopup(Booster::BoosterType type, bool isTutorial) {
  boosterType = type;
  if (!isTutorial)
    if (UIManager* ui = UIManager::InstanceOrNull()) ui->SetCoinCurrencyMenuLayer(true);
  const std::string number = std::to_string(static_cast<int>(type));
  if (TextTitle) TextTitle->setText(LocalizeUtil::GetText("BoosterTitle" + number));
  if (TextDesc) TextDesc->setText(LocalizeUtil::GetText("BoosterDes" + number));
  // ObjBaseItem is spared because later rows are copied from it; the other rows are copies made by
  // an earlier call.
  for (ItemsInGameStore* row : listItems)
    if (row && row != ObjBaseItem) engine::destroy(row->gameObject());
  listItems.clear();
  const auto& packs = PlayerDataManager::Instance()->dicBoosterItemList;
  auto list = packs.find(ServerDataTable::GetBoosterItemIndex(static_cast<int>(type)));
  const ServerDataTable* tables = ServerDataTable::InstanceOrNull();
  if (list == packs.end() || !tables || !ObjBaseItem) return;
  int k = 0;
  for (int id : list->second) {
    auto record = tables->m_dicTableItemShop.find(id);
    if (record == tables->m_dicTableItemShop.end()) {
      // A pack without a shop record still uses up its number, so k stays the place in the id
      // list: with the first of three ids missing, the two rows get 1 and 2.
      ++k;
      continue;
    }
    // The laid-out row takes the first pack found, so a missing first id leaves no row unfilled.
    ItemsInGameStore* row = ObjBaseItem;
    if (!listItems.empty()) {
      engine::GameObject* base = ObjBaseItem->gameObject();
      engine::GameObject* copy = engine::Templates::instantiate(base, base->parent());
      row = copy ? copy->getComponent<ItemsInGameStore>() : nullptr;
    }
    if (row) {
      row->SetItem(record->second, type, k);
      listItems.push_back(row);
    }
    ++k;
  }
}

void PopupInGameItemStore::OnEventClose() {
  Popup::OnEventClose();
  if (UIManager* ui = UIManager::InstanceOrNull()) ui->HideCoinCurrentMenuLayer();
}

void PopupInGameItemStore::onEnable() {
  Popup::onEnable();
  if (OrvanAdManager* ads = OrvanAdManager::instance.get()) ads->ShowNativeAd();
}

void PopupInGameItemStore::onDisable() {
  if (OrvanAdManager* ads = OrvanAdManager::instance.get()) ads->HideNativeAd();
}

}  // namespace game
