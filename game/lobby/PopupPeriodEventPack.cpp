/*
 * Shows a calendar event's pack, counts down to the event's end and pays the pack when a purchase
 * succeeds. start fills the view and looks up the end time that update then counts towards. The
 * button only reports the press; payment begins in OnPurchaseSuccess, which grants the rewards,
 * reports them and closes the popup. purchaseReachedStep tells the close handler whether the
 * funnel still has to be reported.
 */
#include "game/lobby/PopupPeriodEventPack.h"

#include <algorithm>

#include "game/bridges/AppEventTempBox.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/StringFormat.h"
#include "game/foundation/Utils.h"
#include "game/lobby/PeriodEventData.h"
#include "game/lobby/PlayerDataManager.h"
#include "game/lobby/PurchaseFunnel.h"
#include "game/lobby/UIManager.h"

namespace game {

int PopupPeriodEventPack::SecondsOpen() const { return PurchaseFunnel::SecondsSinceLastStep(); }

void PopupPeriodEventPack::start() {
  AppEventManager::m_TempBox.coinCategory = AEM::CoinCategory::Null;
  purchaseReachedStep = AEM::PurchaseReachedStep::PopupOpened;
  if (!DontDestroy) StartPopupTween();
  auto* ui = UIManager::Instance();
  ui->SetCoinCurrencyMenuLayer(true);
  // The reward types lead the loop and the other lists are matched by index. A missing widget or
  // count skips only that part of the entry.
  for (size_t i = 0; i < rewardBoosterType.size(); ++i) {
    if (i < ImageRewardBooster.size() && ImageRewardBooster[i])
      ImageRewardBooster[i]->setSprite(ui->GetServerRewardItemTypeSprite(rewardBoosterType[i]));
    if (i < TextRewardBoosterCount.size() && TextRewardBoosterCount[i] && i < rewardBoosterCount.size())
      TextRewardBoosterCount[i]->setText("x" + std::to_string(rewardBoosterCount[i]));
  }
  if (TextRewardCoinCount) TextRewardCoinCount->setText("x" + std::to_string(rewardCoinCount));
  // A discountRate of 30 shows as "30% off".
  if (TextDiscountRate) TextDiscountRate->setText(StringFormat::Format("{0}% off", discountRate));
  AppEventManager::Instance()->SendAppEventPurchaseFunnelPopupShown(purchasePopupType);
  endDateTime = PeriodEventData::GetPeriodEndDateTime(periodEventType);
}

void PopupPeriodEventPack::update() {
  if (!TextRemainTime) return;
  // Once the end has passed the difference is negative, so it is held at 0 and the text stays at
  // zero time. The popup does not close itself then.
  const auto left = std::max<int64_t>(0, static_cast<int64_t>(endDateTime.SecondsSince(DateTime::Now())));
  TextRemainTime->setText(Utils::GetTimeFormat(left));
}

void PopupPeriodEventPack::OnPressButtonBuy() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  AppEventManager::Instance()->SendAppEventPurchaseFunnelButtonClicked(purchasePopupType, 0, priceDollarForLog,
                                                                       SecondsOpen());
}

void PopupPeriodEventPack::OnPurchaseSuccess() {
  auto* player = PlayerDataManager::Instance();
  // Taken before any reward, since the events report the balance from before the purchase.
  const int before = player->coin;
  // Stops at the shorter list, so a type without a count is not granted.
  for (size_t i = 0; i < rewardBoosterType.size() && i < rewardBoosterCount.size(); ++i)
    player->RewardServerItem(rewardBoosterType[i], rewardBoosterCount[i], AEM::ItemEarnedBy::Package_Product, -1, false);
  if (rewardCoinCount > 0)
    player->RewardServerItem(ServerItemIndex::Coin, rewardCoinCount, AEM::ItemEarnedBy::Package_Product, -1, false);
  AppEventManager::m_TempBox.coinProductType = coinPurchaseProductType;
  auto* events = AppEventManager::Instance();
  events->SendAppEventCoinPurchased(-1, before, rewardCoinCount, 0, priceDollarForLog);
  events->SendAppEventPurchased(-1, before, rewardCoinCount, 0, priceDollarForLog);
  events->SendAppEventPurchaseFunnelConfirmed(purchasePopupType, before, 0, priceDollarForLog, SecondsOpen());
  player->PayCount += 1;
  // Must be set before OnEventClose, which would otherwise send the conversion event for a
  // purchase as if the player had left without buying.
  purchaseReachedStep = AEM::PurchaseReachedStep::Purchased;
  OnEventClose();
  // Marks this event's pack as bought after the close handler has told PeriodEventData that the
  // popup closed; swapping the two would change the state that handler sees.
  PeriodEventData::SetBuyPeriodEventPack(periodEventType);
  player->SavePayInfo();
}

void PopupPeriodEventPack::OnPurchaseFailed(int reason) {
  PurchaseFunnel::OnStoreFailure(reason, purchasePopupType, 0, priceDollarForLog, purchaseReachedStep);
}

void PopupPeriodEventPack::SendAppEventPurchaseFunnel(int beforeCoin, int step) {
  AppEventManager::Instance()->SendAppEventPurchaseFunnelConversionRate(
      purchasePopupType, static_cast<AEM::PurchaseReachedStep>(step), beforeCoin, 0, priceDollarForLog, SecondsOpen());
}

// Leaving without a purchase reports the last step reached with the current coins. PeriodEventData
// is told of the close in either case.
void PopupPeriodEventPack::OnEventClose() {
  Popup::OnEventClose();
  if (purchaseReachedStep != AEM::PurchaseReachedStep::Purchased)
    SendAppEventPurchaseFunnel(PlayerDataManager::Instance()->coin, static_cast<int>(purchaseReachedStep));
  PeriodEventData::OnEventClosePeriodEventPopup();
}

}  // namespace game
