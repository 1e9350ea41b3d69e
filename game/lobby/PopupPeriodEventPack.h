/*
 * Holds one calendar event's pack: its rewards, its widgets and the kinds under which it is
 * reported. The defaults describe the Christmas pack, so for another event periodEventType and the
 * three kinds have to be changed together, before start reads them.
 */
#pragma once
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bridges/AppEventManager.h"
#include "game/foundation/DateTime.h"
#include "game/foundation/Popup.h"
#include "game/lobby/IAPManager.h"
#include "game/lobby/PeriodEvent.h"
#include "game/lobby/ServerItemIndex.h"

namespace game {

// The calendar-event pack with its remaining time. Only a store purchase pays it, and nothing in
// this edition opens it.
class PopupPeriodEventPack : public Popup {
 public:
  using AEM = AppEventManager;
  const char* typeName() const override { return "PopupPeriodEventPack"; }

  PeriodEvent periodEventType = PeriodEvent::Christmas;
  // Goes only into the analytics events; no text shown to the player is made from it.
  float priceDollarForLog = 0;
  int discountRate = 0;
  // Paired by index with rewardBoosterCount: entry i there is the amount of entry i here.
  std::vector<ServerItemIndex> rewardBoosterType;
  std::vector<int> rewardBoosterCount;
  int rewardCoinCount = 0;
  std::vector<engine::Image*> ImageRewardBooster;
  std::vector<engine::Text*> TextRewardBoosterCount;
  engine::Text* TextRewardCoinCount = nullptr;
  engine::Text* TextRemainTime = nullptr;
  engine::Text* TextOldPrice = nullptr;
  engine::Text* TextRatedPrice = nullptr;
  engine::Text* TextDiscountRate = nullptr;
  // Filled by start from periodEventType, so changing the event afterwards does not move the
  // countdown.
  DateTime endDateTime;
  AEM::PurchaseTypeOfPopup purchasePopupType = AEM::PurchaseTypeOfPopup::PeriodEventChristmasPack;
  AEM::CoinPurchasedProductType coinPurchaseProductType = AEM::CoinPurchasedProductType::PeriodEventChristmasPack;
  IAPManager::StoreProductType storeProductType = IAPManager::StoreProductType::PeriodEventChristmasPack;
  AEM::PurchaseReachedStep purchaseReachedStep = AEM::PurchaseReachedStep::PopupOpened;

  void OnPressButtonBuy();
  void OnPurchaseSuccess();
  void OnPurchaseFailed(int reason);
  void OnEventClose() override;
  virtual void SendAppEventPurchaseFunnel(int beforeCoin, int step);

 protected:
  void start() override;
  void update() override;

 private:
  int SecondsOpen() const;
};

}  // namespace game
