/*
 * Offers the starter pack to players who have not paid and hands out its contents once a purchase
 * succeeds. The purchase sets the reached step and the double-shop flag before it closes the
 * popup, because OnEventClose reads both: the step decides whether an unfinished funnel is
 * reported, and the flag whether the double coin shop opens next.
 */
#include "game/lobby/PopupStarterPack.h"

#include "game/bridges/AppEventTempBox.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/SoundSFX.h"
#include "game/lobby/PlayerDataManager.h"
#include "game/lobby/PurchaseFunnel.h"
#include "game/lobby/UIManager.h"

namespace game {

namespace {
int secondsSinceFunnelStep() { return PurchaseFunnel::SecondsSinceLastStep(); }
constexpr int kStarterPackLevel = 50;
}  // namespace

// Level 49 gets no offer and level 50 does. PayCount is also raised by coin shop payouts, so one
// of those ends the offer too.
void PopupStarterPack::OpenIfOffered() {
  auto* player = PlayerDataManager::Instance();
  if (player->PayCount == 0 && player->CurrentLevelNo >= kStarterPackLevel)
    PopupManager::Instance()->Open(PopupType::PopupStarterPack);
}

void PopupStarterPack::start() {
  AppEventManager::m_TempBox.coinCategory = AEM::CoinCategory::Null;
  purchaseReachedStep = AEM::PurchaseReachedStep::PopupOpened;
  Popup::start();
  UIManager::Instance()->SetCoinCurrencyMenuLayer(true);
  // Labels and counts are paired by index, giving x20 for the coins and x1 for each booster; the
  // shorter list ends the loop.
  for (size_t i = 0; i < textRewardCount.size() && i < rewardCount.size(); ++i)
    if (textRewardCount[i]) textRewardCount[i]->setText("x" + std::to_string(rewardCount[i]));
  AppEventManager::Instance()->SendAppEventPurchaseFunnelPopupShown(AEM::PurchaseTypeOfPopup::Starter_Pack_Popup);
}

void PopupStarterPack::OnPressButtonBuy() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  // The pack reports position 0 in its events, which cannot clash with the coin shop rows, as they
  // count from 1.
  AppEventManager::Instance()->SendAppEventPurchaseFunnelButtonClicked(AEM::PurchaseTypeOfPopup::Starter_Pack_Popup, 0,
                                                                       kPriceDollar, secondsSinceFunnelStep());
}

void PopupStarterPack::OnPurchaseSuccess() {
  auto* player = PlayerDataManager::Instance();
  const int before = player->coin;
  // rewardType and rewardCount are parallel arrays. Coins must stay first, because the events
  // below send rewardCount[0] as the coins bought.
  for (size_t i = 0; i < rewardType.size(); ++i)
    player->RewardServerItem(rewardType[i], rewardCount[i], AEM::ItemEarnedBy::Package_Product, -1, false);
  AppEventManager::m_TempBox.coinProductType = AEM::CoinPurchasedProductType::Starter_Pack_1;
  auto* events = AppEventManager::Instance();
  events->SendAppEventCoinPurchased(-1, before, rewardCount[0], 0, kPriceDollar);
  events->SendAppEventPurchased(-1, before, rewardCount[0], 0, kPriceDollar);
  events->SendAppEventPurchaseFunnelConfirmed(AEM::PurchaseTypeOfPopup::Starter_Pack_Popup, before, 0, kPriceDollar,
                                              secondsSinceFunnelStep());
  player->PayCount += 1;
  player->EnabledDoubleShopCoin = true;
  UIManager::Instance()->ShowDoubleShopCoinAlarm(true);
  // Must come before OnEventClose, which would otherwise report the purchase as abandoned.
  purchaseReachedStep = AEM::PurchaseReachedStep::Purchased;
  OnEventClose();
  player->SavePayInfo();
}

void PopupStarterPack::OnPurchaseFailed(int reason) {
  PurchaseFunnel::OnStoreFailure(reason, AEM::PurchaseTypeOfPopup::Starter_Pack_Popup, 0, kPriceDollar,
                                 purchaseReachedStep);
}

void PopupStarterPack::SendAppEventPurchaseFunnel(int beforeCoin, int step) {
  AppEventManager::Instance()->SendAppEventPurchaseFunnelConversionRate(
      AEM::PurchaseTypeOfPopup::Starter_Pack_Popup, static_cast<AEM::PurchaseReachedStep>(step), beforeCoin, 0,
      kPriceDollar, secondsSinceFunnelStep());
}

void PopupStarterPack::OnEventClose() {
  Popup::OnEventClose();
  UIManager::Instance()->SetCoinCurrencyMenuLayer(false);
  if (purchaseReachedStep != AEM::PurchaseReachedStep::Purchased)
    SendAppEventPurchaseFunnel(PlayerDataManager::Instance()->coin, static_cast<int>(purchaseReachedStep));
  // Tests the player's flag, not the reached step, so an offer switched on earlier opens the
  // double shop even when this pack was not bought.
  if (PlayerDataManager::Instance()->EnabledDoubleShopCoin) {
    AppEventManager::m_TempBox.adAccessedBy = AEM::AdAccessedBy::Coin_Store_Automatic_Popup;
    PopupManager::Instance()->Open(PopupType::PopupCoinDoubleShop);
  }
}

}  // namespace game
