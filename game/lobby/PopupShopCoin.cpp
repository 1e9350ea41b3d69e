/*
 * Runs the coin shop from opening to payout. On start the rows are filled from the coin table, and
 * listCoinItemIndex remembers which record each row shows. A press stores the chosen row and
 * record in the buying fields and asks for a rewarded advertisement; each one that pays is counted
 * by RechargeManager, and the one that completes the row's count grants the coins. The payout, the
 * prices and the funnel events all read the buying fields, so these must be set before the
 * advertisement starts.
 */
#include "game/lobby/PopupShopCoin.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "game/bridges/AppEventTempBox.h"
#include "game/foundation/LocalizeUtil.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/SceneControlManager.h"
#include "game/foundation/StringFormat.h"
#include "game/gamedata/MapData.h"
#include "game/gamedata/ServerDataTable.h"
#include "game/lobby/PlayerDataManager.h"
#include "game/lobby/PurchaseFunnel.h"
#include "game/lobby/RechargeManager.h"
#include "game/lobby/ShopCoinCell.h"
#include "game/lobby/UIManager.h"

namespace game {

namespace {
// The doubled amount has a differently named text in each row. The length of this list also limits
// how many rows FillRows fills, in every kind of shop.
const char* const kDoubleCountNames[] = {"Text_X2", "Text_X2_02", "Text_X2_03", "Text_X2_04", "Text_X2_05"};
// The coin-gain effect starts beside the bought row's coins.
constexpr float kCoinEffectX = -165;

// A null row, a missing path or an object without a text component is skipped silently, so row
// layouts may differ between shops.
void setText(engine::GameObject* row, const char* path, const std::string& text) {
  engine::GameObject* obj = row ? row->find(path) : nullptr;
  if (auto* t = obj ? obj->getComponent<engine::Text>() : nullptr) t->setText(text);
}

void setActive(engine::GameObject* row, const char* path, bool on) {
  if (engine::GameObject* obj = row ? row->find(path) : nullptr) obj->setActive(on);
}

void setLocalized(engine::Text* text, const char* key) {
  if (text) text->setText(LocalizeUtil::GetText(key));
}

bool inGameScene() {
  auto* scenes = SceneControlManager::InstanceOrNull();
  return scenes && scenes->CurrentSceneType == SceneType::Game;
}
}  // namespace

void PopupShopCoin::start() {
  if (ImageBackBlocking) {
    ImageBackBlocking->gameObject()->setActive(true);
    // The backdrop starts fully transparent and fades to half opacity over half a second.
    ImageBackBlocking->setColor(engine::Color(0, 0, 0, 0));
    engine::Tweens::fade(*ImageBackBlocking, 0.5f, 0.5f);
  }
  if (!DontDestroy) StartPopupTween();
  // Set before the popup-shown event below, which reports it, and kept for the later funnel
  // events.
  purchaseTypeOfPopup =
      coinShopType == CoinShopType::DoubleCoin ? AEM::PurchaseTypeOfPopup::Double_Coin_Store : AEM::PurchaseTypeOfPopup::Regual_Coin_Store;
  purchaseReachedStep = AEM::PurchaseReachedStep::PopupOpened;
  FillRows();
  // Only these two kinds move their rows; the others keep the layout they were built with.
  if (coinShopType == CoinShopType::Regular || coinShopType == CoinShopType::StepDoubleCoin) PlaceRows();
  AppEventManager::Instance()->SendAppEventPurchaseFunnelPopupShown(purchaseTypeOfPopup);
  UIManager::Instance()->SetCoinCurrencyMenuLayer(true);
  if (coinShopType == CoinShopType::Regular) adCompletedStepReached = AEM::AdCompletedStepReached::Popup_Opened;
  setLocalized(title, "CoinShop");
  setLocalized(descirb, "PurchaseDes");
  setLocalized(doubleTitle, "CoinShopDouble");
  setLocalized(doubleDes, "CoinShopDoubleDes");
}

// Row numbers advance only for shown records, so listCoinItemIndex and listItem stay in step. With
// records A, B and C where B has view 0, row 0 shows A and row 1 shows C, and the list holds the
// ids of A and C.
void PopupShopCoin::FillRows() {
  listCoinItemIndex.clear();
  size_t row = 0;
  for (const auto& [lid, record] : ServerDataTable::Instance()->m_dicTableCoin) {
    if (record.view == 0) continue;
    if (row >= listItem.size() || row >= std::size(kDoubleCountNames)) break;
    engine::GameObject* item = listItem[row];
    // Added even when the row object is null, since a skipped entry would shift the record of each
    // later row.
    listCoinItemIndex.push_back(lid);
    setText(item, "Text_Price2", std::to_string(record.coin));
    if (engine::GameObject* buy = item ? item->find("Button_Buy") : nullptr)
      if (auto* price = buy->getComponentInChildren<engine::Text>(true))
        price->setText("USD " + StringFormat::Format("{0}", record.price));
    if (coinShopType == CoinShopType::DoubleCoin) {
      // Must match the factor used in OnPurchaseSuccess: a record of 100 coins shows 200 here and
      // pays 200 there.
      setText(item, kDoubleCountNames[row], std::to_string(2 * record.coin));
    } else {
      const bool showRate = record.rate != 0;
      setActive(item, "Tween/GroupRateMore", showRate);
      if (showRate) setText(item, "Tween/GroupRateMore/Text_RatePercent", StringFormat::Format("{0}%", record.rate));
    }
    // Both badges are set for each row, so a mark other than 1 or 2 turns both off.
    const bool popular = record.mark == 1, best = record.mark == 2;
    setActive(item, "ListBg_MostPopular", popular);
    setActive(item, "Img_MostPopular", popular);
    setActive(item, "ListBg_BestValue", best);
    setActive(item, "Img_BestValue", best);
    ++row;
  }
}

// Hides the starter-pack row and puts the others at fixed heights. viewMainPosY has five entries,
// for rows 0 to 4, so the loop never reaches row 5 and cannot show it again; a sixth entry would.
void PopupShopCoin::PlaceRows() {
  if (listItem.size() > static_cast<size_t>(kStarterPackRow) && listItem[kStarterPackRow])
    listItem[kStarterPackRow]->setActive(false);
  for (size_t i = 0; i < viewMainPosY.size() && i < listItem.size(); ++i) {
    engine::GameObject* item = listItem[i];
    if (!item) continue;
    item->setActive(true);
    engine::Vec3 p = item->transform().localPosition();
    item->transform().setLocalPosition({p.x, viewMainPosY[i], p.z});
  }
}

ShopCoinCell* PopupShopCoin::CellOfRow(int row) const {
  if (row < 0 || static_cast<size_t>(row) >= listItem.size() || !listItem[static_cast<size_t>(row)]) return nullptr;
  return listItem[static_cast<size_t>(row)]->getComponentInChildren<ShopCoinCell>(true);
}

int PopupShopCoin::SecondsOpen() const { return PurchaseFunnel::SecondsSinceLastStep(); }

// The index of the pressed row doubles as the product type, so the row order must match
// StoreProductType. The type selects the advertisement count, while the record id selects the
// coins and the price.
void PopupShopCoin::OnPressPurchaseButton(int orderIndex) {
  productType = static_cast<IAPManager::StoreProductType>(orderIndex);
  buyingItemListIndex = orderIndex;
  // A row without a coin record (the starter-pack row) buys nothing.
  buyingItemIndex = orderIndex != kStarterPackRow && orderIndex >= 0 &&
                            static_cast<size_t>(orderIndex) < listCoinItemIndex.size()
                        ? listCoinItemIndex[static_cast<size_t>(orderIndex)]
                        : -1;
  // The advertisement may end after this popup is gone, so the callback holds a Ref and tests it
  // before use.
  engine::Ref<PopupShopCoin> self(this);
  PurchaseFunnel::ShowRewardedAd(kAdPlace, [self] {
    if (self) self->PurchaseCompleted();
  });
}

void PopupShopCoin::PurchaseCompleted() {
  // IsReach is not a plain query: it counts one watched advertisement, so it must be called
  // exactly once for each one. When the count is complete it sets the counter to 0 without saving,
  // and the save follows here only after the coins are granted.
  if (RechargeManager::IsReach(productType)) {
    OnPurchaseSuccess();
    RechargeManager::SaveWatchCounts();
  }
  // Refreshed whether or not the row paid out, because the watch count has changed either way.
  if (ShopCoinCell* cell = CellOfRow(static_cast<int>(productType))) cell->RefreshView();
}

void PopupShopCoin::OnPurchaseSuccess() {
  const PacketDataSpecCoin* record = ServerDataTable::Instance()->m_dicTableCoin.TryGet(buyingItemIndex);
  if (!record) {
    engine::Log::warning("coin shop row " + std::to_string(buyingItemListIndex) + " has no coin record; nothing granted");
    return;
  }
  const bool doubleShop = coinShopType == CoinShopType::DoubleCoin;
  AppEventManager::m_TempBox.coinProductType =
      doubleShop ? AEM::CoinPurchasedProductType::Double_Coin_Pack : AEM::CoinPurchasedProductType::Regular_Coin_Pack;
  auto* player = PlayerDataManager::Instance();
  // Read before the coins are added, as the events report the balance before the purchase.
  const int before = player->coin;
  const int coins = record->coin * (doubleShop ? 2 : 1);
  player->IncreaseCoin(coins);

  // Outside a level the events carry -1 as the level id.
  const int gid = inGameScene() && MapData::main ? MapData::main->gid : -1;
  const float price = GetPriceDollar();
  // Positions are reported from 1, so row 0 is sent as 1.
  const int position = buyingItemListIndex + 1;
  auto* events = AppEventManager::Instance();
  events->SendAppEventCoinPurchased(gid, before, coins, position, price);
  events->SendAppEventPurchased(gid, before, coins, position, price);
  events->SendAppEventCoinEarned(gid, before, coins, player->coin, AEM::ItemEarnedBy::Purchased_with_Real_Money);
  // Has to run before PayCount is raised below; afterwards the first purchase could no longer be
  // told apart by this test.
  if (player->PayCount <= 0) events->SendAppEventFirstTimePurchase(gid, before, coins, position, price, buyingItemIndex);
  events->SendAppEventPurchaseFunnelConfirmed(purchaseTypeOfPopup, before, position, price, SecondsOpen());

  player->PayCount += 1;
  auto* ui = UIManager::Instance();
  // The first purchase, if made in the regular shop, switches the double offer on; buying in the
  // double shop uses the offer up. Other purchases leave the flag as it was.
  if (player->PayCount == 1 && coinShopType == CoinShopType::Regular) {
    player->EnabledDoubleShopCoin = true;
    ui->ShowDoubleShopCoinAlarm(true);
  } else if (doubleShop) {
    player->EnabledDoubleShopCoin = false;
    ui->ShowDoubleShopCoinAlarm(false);
  }
  // Marks the funnel as finished, so OnEventClose does not report it a second time.
  purchaseReachedStep = AEM::PurchaseReachedStep::Purchased;
  SendAppEventPurchaseFunnel(before, static_cast<int>(purchaseReachedStep));

  // Set before the coin effect starts; OnEventClose clears it again.
  UIManager::holdOnUpdateCoin = true;
  engine::Transform* from = nullptr;
  if (buyingItemListIndex >= 0 && static_cast<size_t>(buyingItemListIndex) < listItem.size() &&
      listItem[static_cast<size_t>(buyingItemListIndex)])
    from = &listItem[static_cast<size_t>(buyingItemListIndex)]->transform();
  UIManager::Action after;
  // Follows the player's flag and not just this purchase, so an offer still unused from earlier
  // also opens the double shop. After a double purchase the flag is off and the action stays
  // empty.
  if (player->EnabledDoubleShopCoin) {
    engine::Ref<PopupShopCoin> self(this);
    after = [self] {
      if (self) self->OpenDoubleShopCoinAfterPurchased();
    };
  }
  // Without a row object the effect starts from the popup itself.
  ui->ShowGetCoinEffect(from ? from : &transform(), kCoinEffectX, 0, std::move(after), coins);
  player->SavePayInfo();
}

void PopupShopCoin::OnPurchaseFailed(int reason) {
  PurchaseFunnel::OnStoreFailure(reason, purchaseTypeOfPopup, buyingItemListIndex + 1, GetPriceDollar(),
                                 purchaseReachedStep);
}

void PopupShopCoin::OpenDoubleShopCoinAfterPurchased() {
  // Closing comes first, so that lowering the coin menu and clearing the coin hold are done before
  // the next popup opens.
  OnEventClose();
  AppEventManager::m_TempBox.adAccessedBy = AEM::AdAccessedBy::Coin_Store_Automatic_Popup;
  PopupManager::Instance()->Open(PopupType::PopupCoinDoubleShop);
}

float PopupShopCoin::GetPriceDollar() const {
  const PacketDataSpecCoin* record = ServerDataTable::Instance()->m_dicTableCoin.TryGet(buyingItemIndex);
  return record ? record->price : 0.0f;
}

void PopupShopCoin::SendAppEventPurchaseFunnel(int beforeCoin, int step) {
  AppEventManager::Instance()->SendAppEventPurchaseFunnelConversionRate(
      purchaseTypeOfPopup, static_cast<AEM::PurchaseReachedStep>(step), beforeCoin, buyingItemListIndex + 1,
      GetPriceDollar(), SecondsOpen());
}

void PopupShopCoin::SendAppEventAdWatchingFunnel(int beforeCoin, int step) {
  SetAdCompletedStepReached(step);
  AppEventManager::Instance()->SendAppEventAdWatchingFunnel(step, SecondsOpen(), 0, beforeCoin,
                                                            AEM::AdRewardType::Coin, 0, AppEventManager::m_TempBox.adAccessedBy);
}

// Lowers the coin menu, then raises it again if the item store or a game-over popup still needs
// it; elsewhere in the game scene the menu is hidden. The popup manager is asked only after the
// base close, since asking earlier could still find this popup as the current one.
void PopupShopCoin::OnEventClose() {
  Popup::OnEventClose();
  UIManager::holdOnUpdateCoin = false;
  auto* ui = UIManager::Instance();
  ui->SetCoinCurrencyMenuLayer(false);
  auto* popups = PopupManager::Instance();
  const bool itemStoreOnTop = popups->CurrentPopupType == PopupType::PopupInGameItemStore;
  const bool gameOver = inGameScene() && (popups->IsOpendPopupObject(PopupType::PopupGameOver) ||
                                          popups->IsOpendPopupObject(PopupType::PopupGameOverCollectInfo));
  if (itemStoreOnTop || gameOver)
    ui->SetCoinCurrencyMenuLayer(true);
  else if (inGameScene())
    ui->HideCoinCurrentMenuLayer();
  // A close without a purchase reports the last step reached.
  if (purchaseReachedStep != AEM::PurchaseReachedStep::Purchased)
    SendAppEventPurchaseFunnel(PlayerDataManager::Instance()->coin, static_cast<int>(purchaseReachedStep));
}

}  // namespace game
