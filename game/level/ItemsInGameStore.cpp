/*
 * Fills a store row from a pack record and sells that pack for coins. SetItem keeps the record,
 * booster type and list position, and OnPressBuyItem later works out price and count from that
 * same record, so a row without a record ignores presses. A purchase logs the spending, takes the
 * coins, grants the boosters and then closes the store, while a short balance leads to the coin
 * shop instead.
 */
#include "game/level/ItemsInGameStore.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/bridges/AppEventCommonParameters.h"
#include "game/bridges/AppEventManager.h"
#include "game/bridges/AppEventTempBox.h"
#include "game/foundation/LocalizeUtil.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/StringFormat.h"
#include "game/gamedata/MapData.h"
#include "game/level/CPanelGameUI.h"
#include "game/level/PopupInGameItemStore.h"
#include "game/lobby/PlayerDataManager.h"
#include "game/lobby/UIManager.h"

namespace game {

namespace {

using AEM = AppEventManager;

// Shows the entry at index and hides the others; a negative index hides them all.
void ShowOnly(const std::vector<engine::GameObject*>& objs, int index) {
  for (size_t i = 0; i < objs.size(); ++i)
    if (objs[i]) objs[i]->setActive(static_cast<int>(i) == index);
}

// Types without a case of their own, the hammer among them, get the magic hammer effect.
SpawnStringEffectType FlyInKind(Booster::BoosterType type) {
  switch (type) {
    case Booster::BoosterType::CandyPack:
      return SpawnStringEffectType::SuccessBuyCandyPack;
    case Booster::BoosterType::HBomb:
      return SpawnStringEffectType::SuccessBuyBoosterHBomb;
    case Booster::BoosterType::VBomb:
      return SpawnStringEffectType::SuccessBuyBoosterVBomb;
    default:
      return SpawnStringEffectType::SuccessBuyMagicHammer;
  }
}

}  // namespace

void ItemsInGameStore::SetItem(const PacketDataSpecItemData& data, Booster::BoosterType type, int listIndex) {
  buyingItemListIndex = listIndex;
  itemData = data;
  boosterType = type;
  ShowOnly(ObjsBoosterIcon, static_cast<int>(type));
  // The mark itself less one is the entry to show, so mark 2 shows entry 1. Marks of 1 or less
  // give -1, which hides the labels, their backgrounds and the label effect.
  const int label = data.mark > 1 ? data.mark - 1 : -1;
  ShowOnly(ObjsMark, label);
  ShowOnly(ObjsMarkBG, label);
  if (ObjLabelEffect) ObjLabelEffect->setActive(label >= 0);
  if (TextDiscount) {
    // The discount text sits on its tag: both show or hide together.
    engine::GameObject* label = TextDiscount->gameObject();
    // The tag is the text's parent, unless that parent is this row: switching it off would then
    // hide the whole row, so the text alone is toggled.
    if (label->parent() && label->parent() != gameObject()) label = label->parent();
    label->setActive(data.sale_rate > 0);
    if (data.sale_rate > 0)
      TextDiscount->setText(StringFormat::Format(LocalizeUtil::GetText("TextDiscount"), data.sale_rate));
  }
  itemCount = CountOf(data);
  itemPrice = PriceOf(data);
  if (TextCount) TextCount->setText("x" + std::to_string(itemCount));
  if (TextCost) TextCost->setText(std::to_string(itemPrice));
  if (textBest) textBest->setText(LocalizeUtil::GetText("TextBest"));
  if (textPopular) textPopular->setText(LocalizeUtil::GetText("TextPopular"));
}

void ItemsInGameStore::OnPressBuyItem() {
  if (!HasItem()) return;
  const int price = PriceOf(itemData);
  const int count = CountOf(itemData);
  PlayerDataManager* player = PlayerDataManager::Instance();
  PopupManager* popups = PopupManager::InstanceOrNull();
  // A balance equal to the price is enough. When it is short, the category and access source are
  // stored before the shop opens, and nothing is charged.
  if (player->coin < price) {
    AEM::m_TempBox.coinCategory = AEM::CoinCategory::InGameItem;
    AEM::m_TempBox.adAccessedBy = AEM::AdAccessedBy::Coin_Store_Automatic_Popup;
    if (popups) popups->OpenPopupShopCoin();
    return;
  }
  // The balance is read before DecreaseCoin because the event reports both sides of the purchase:
  // 500 coins and a price of 120 are sent as 500 and 380.
  const int before = player->coin;
  // The list index starts at 0, so the first row is logged as pack 1.
  const std::string label = StringFormat::Format("{0} Pack {1} : {2} Items",
                                                 AppEventCommonParameters::GetBoosterName(boosterType),
                                                 buyingItemListIndex + 1, count);
  AppEventManager::Instance()->SendAppEventCoinConsumed(price, MapData::main ? MapData::main->gid : 0, before,
                                                        before - price, AEM::CoinCategory::InGameItem, label,
                                                        itemData.iid);
  player->DecreaseCoin(price);
  // Exactly one branch handles the boosters: the display gets them along with the effect, and
  // without a display they go straight to the player data.
  if (CPanelGameUI* display = CPanelGameUI::Instance())
    display->ThrowPurchasedBoosterItemEffect(FlyInKind(boosterType), boosterType, count,
                                             AEM::ItemEarnedBy::Purchased_with_Coins);
  else
    player->IncreaseBoosterData(boosterType, count, AEM::ItemEarnedBy::Purchased_with_Coins);
  // Only the item store popup is closed here; with another popup or none current, the coin menu
  // layer is hidden instead.
  if (popups && popups->CurrentPopupType == PopupType::PopupInGameItemStore && popups->CurrentPopup)
    popups->CurrentPopup->OnEventClose();
  else if (UIManager* ui = UIManager::InstanceOrNull())
    ui->HideCoinCurrentMenuLayer();
}

}  // namespace game
