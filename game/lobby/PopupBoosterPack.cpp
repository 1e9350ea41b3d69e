/*
 * Sells a booster pack for watched advertisements and reports each step to the purchase funnel.
 * The pack type, set before start runs, picks the event kinds, the product and the reward. Each
 * finished advertisement leads to PurchaseCompleted, which pays the pack once enough have been
 * watched and otherwise refreshes the cell. Paying closes the popup, and closing opens the item
 * store. purchaseReachedStep ties these together: it tells the close whether the purchase was
 * already reported.
 */
#include "game/lobby/PopupBoosterPack.h"

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/bridges/AppEventTempBox.h"
#include "game/bridges/OrvanAdManager.h"
#include "game/foundation/LocalizeUtil.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/SoundSFX.h"
#include "game/level/PopupInGameItemStore.h"
#include "game/lobby/PlayerDataManager.h"
#include "game/lobby/PurchaseFunnel.h"
#include "game/lobby/RechargeManager.h"
#include "game/lobby/ShopCoinCell.h"
#include "game/lobby/UIManager.h"

namespace game {

// An unknown type falls through to the candy pack's row, so the caller gets a complete set of
// kinds in each case. The events and the store call the candy pack BoosterPackBomb.
PopupBoosterPack::PackKinds PopupBoosterPack::KindsOf(BoosterPackType type) {
  using PT = AEM::PurchaseTypeOfPopup;
  using CT = AEM::CoinPurchasedProductType;
  using SP = IAPManager::StoreProductType;
  switch (type) {
    case BoosterPackType::Hammer:
      return {PT::BoosterPackHammer, CT::BoosterPackHammer, SP::BoosterPackHammer, ServerItemIndex::BoosterHammer};
    case BoosterPackType::HBomb:
      return {PT::BoosterPackHBomb, CT::BoosterPackHBomb, SP::BoosterPackHBomb, ServerItemIndex::BoosterHBomb};
    case BoosterPackType::VBomb:
      return {PT::BoosterPackVBomb, CT::BoosterPackVBomb, SP::BoosterPackVBomb, ServerItemIndex::BoosterVBomb};
    case BoosterPackType::CandyPack:
    default:
      return {PT::BoosterPackBomb, CT::BoosterPackBomb, SP::BoosterPackBomb, ServerItemIndex::BoosterCandyPack};
  }
}

std::string PopupBoosterPack::BoughtKey(BoosterPackType type) {
  // Indexed by the enum's number, so the order must follow BoosterPackType: Hammer is 1 and gives
  // "BuyBoosterV2Hammer". The result is a stored key, so renaming an entry would lose the marks
  // already saved under it.
  static const char* const names[] = {"CandyPack", "Hammer", "HBomb", "VBomb"};
  return std::string("BuyBoosterV2") + names[static_cast<int>(type)];
}

void PopupBoosterPack::start() {
  // The declared defaults are the candy pack's, so all four kinds are replaced here before the
  // sprite lookup and the funnel event below use them.
  const PackKinds kinds = KindsOf(boosterPackType);
  purchasePopupType = kinds.purchasePopupType;
  coinPurchaseProductType = kinds.coinPurchaseProductType;
  storeProductType = kinds.storeProductType;
  rewardBoosterType = kinds.rewardCode;
  AppEventManager::m_TempBox.coinCategory = AEM::CoinCategory::Null;
  purchaseReachedStep = AEM::PurchaseReachedStep::PopupOpened;
  if (!DontDestroy) StartPopupTween();
  auto* ui = UIManager::Instance();
  ui->SetCoinCurrencyMenuLayer(true);
  if (ImageRewardBoosterType) ImageRewardBoosterType->setSprite(ui->GetServerRewardItemTypeSprite(rewardBoosterType));
  if (TextRewardBoosterCount) TextRewardBoosterCount->setText(std::to_string(rewardBoosterCount));
  if (TextRewardCoinCount) TextRewardCoinCount->setText(std::to_string(rewardCoinCount));
  AppEventManager::Instance()->SendAppEventPurchaseFunnelPopupShown(purchasePopupType);
  if (textTitle) textTitle->setText(LocalizeUtil::GetText("BoosterPack"));
  if (textNow) textNow->setText(LocalizeUtil::GetText("NowOnly"));
}

void PopupBoosterPack::onEnable() {
  Popup::onEnable();
  if (OrvanAdManager* ads = OrvanAdManager::instance.get()) ads->ShowNativeAd();
}

void PopupBoosterPack::onDisable() {
  if (OrvanAdManager* ads = OrvanAdManager::instance.get()) ads->HideNativeAd();
}

ShopCoinCell* PopupBoosterPack::Cell() const { return gameObject()->getComponentInChildren<ShopCoinCell>(true); }

int PopupBoosterPack::SecondsOpen() const { return PurchaseFunnel::SecondsSinceLastStep(); }

void PopupBoosterPack::OnPressButtonBuy() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  AppEventManager::Instance()->SendAppEventPurchaseFunnelButtonClicked(purchasePopupType, 0, priceDollar, SecondsOpen());
  // The advertisement may finish after the popup is gone, so the callback holds a reference it can
  // test instead of a bare this.
  engine::Ref<PopupBoosterPack> self(this);
  PurchaseFunnel::ShowRewardedAd("CoinRecharge", [self] {
    if (self) self->PurchaseCompleted();
  });
}

// Runs after each advertisement. The count is judged for the cell's product when there is a cell,
// else for the popup's own. Short of the target nothing is paid and only the cell's view is
// refreshed.
void PopupBoosterPack::PurchaseCompleted() {
  ShopCoinCell* cell = Cell();
  const auto counted = cell ? cell->productType : storeProductType;
  if (RechargeManager::IsReach(counted)) {
    OnPurchaseSuccess();
    RechargeManager::SaveWatchCounts();
  } else if (cell)
    cell->RefreshView();
}

void PopupBoosterPack::OnPurchaseSuccess() {
  auto* player = PlayerDataManager::Instance();
  // Read before the rewards are added, because the events below report the balance the player had
  // before the purchase.
  const int before = player->coin;
  player->RewardServerItem(rewardBoosterType, rewardBoosterCount, AEM::ItemEarnedBy::Package_Product, -1, false);
  player->RewardServerItem(ServerItemIndex::Coin, rewardCoinCount, AEM::ItemEarnedBy::Package_Product, -1, false);
  AppEventManager::m_TempBox.coinProductType = coinPurchaseProductType;
  auto* events = AppEventManager::Instance();
  events->SendAppEventCoinPurchased(-1, before, rewardCoinCount, 0, priceDollar);
  events->SendAppEventPurchased(-1, before, rewardCoinCount, 0, priceDollar);
  // Must come before PayCount is raised below: the first purchase is recognised by a count still
  // at 0.
  if (player->PayCount <= 0) events->SendAppEventFirstTimePurchase(-1, before, rewardCoinCount, 0, priceDollar, 0);
  events->SendAppEventPurchaseFunnelConfirmed(purchasePopupType, before, 0, priceDollar, SecondsOpen());
  player->PayCount += 1;
  player->EnabledDoubleShopCoin = true;
  UIManager::Instance()->ShowDoubleShopCoinAlarm(true);
  // Set before OnEventClose, which sends the funnel event itself for any other step. Set later,
  // the same purchase would be reported twice, the second time as not completed.
  purchaseReachedStep = AEM::PurchaseReachedStep::Purchased;
  SendAppEventPurchaseFunnel(before, static_cast<int>(purchaseReachedStep));
  OnEventClose();
  // Marks the pack as earned. The mark and the pay data are both set before the final save, so
  // that one save covers them.
  if (auto* prefs = engine::PreferenceStore::currentOrNull()) prefs->setInt(BoughtKey(boosterPackType), 1);
  player->SavePayInfo();
  if (auto* prefs = engine::PreferenceStore::currentOrNull()) prefs->save();
}

void PopupBoosterPack::OnPurchaseFailed(int reason) {
  PurchaseFunnel::OnStoreFailure(reason, purchasePopupType, 0, priceDollar, purchaseReachedStep);
}

void PopupBoosterPack::SendAppEventPurchaseFunnel(int beforeCoin, int step) {
  AppEventManager::Instance()->SendAppEventPurchaseFunnelConversionRate(
      purchasePopupType, static_cast<AEM::PurchaseReachedStep>(step), beforeCoin, 0, priceDollar, SecondsOpen());
}

// A popup closed without a purchase reports the step it reached and the current coins; after a
// purchase OnPurchaseSuccess has already done so. The item store opens in both cases, set to the
// pack's booster.
void PopupBoosterPack::OnEventClose() {
  Popup::OnEventClose();
  if (purchaseReachedStep != AEM::PurchaseReachedStep::Purchased)
    SendAppEventPurchaseFunnel(PlayerDataManager::Instance()->coin, static_cast<int>(purchaseReachedStep));
  UIManager::Instance()->SetCoinCurrencyMenuLayer(false);
  Popup* store = PopupManager::Instance()->Open(PopupType::PopupInGameItemStore);
  // The cast gives null when Open returns nothing or another kind of popup, and the store is then
  // left unset.
  if (auto* itemStore = dynamic_cast<PopupInGameItemStore*>(store)) itemStore->SetPopup(BoosterOf(rewardBoosterType), false);
}

Booster::BoosterType PopupBoosterPack::BoosterOf(ServerItemIndex code) {
  switch (code) {
    case ServerItemIndex::BoosterHammer: return Booster::BoosterType::Hammer;
    case ServerItemIndex::BoosterHBomb: return Booster::BoosterType::HBomb;
    case ServerItemIndex::BoosterVBomb: return Booster::BoosterType::VBomb;
    case ServerItemIndex::BoosterShuffle: return Booster::BoosterType::Shuffle;
    default: return Booster::BoosterType::CandyPack;
  }
}

}  // namespace game
