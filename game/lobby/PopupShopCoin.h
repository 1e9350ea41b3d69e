#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bridges/AppEventManager.h"
#include "game/foundation/Popup.h"
#include "game/lobby/IAPManager.h"

namespace game {

class ShopCoinCell;

// The coin shop: one row per shown record of the coin table, each paid out by a number of rewarded
// advertisements. The double shop gives twice the coins; the first purchase turns the next shop into it.
class PopupShopCoin : public Popup {
 public:
  enum class CoinShopType { Regular = 0, PushOpened = 1, DoubleCoin = 2, StepDoubleCoin = 3, CoinSaleEvent = 4 };
  using AEM = AppEventManager;
  const char* typeName() const override { return "PopupShopCoin"; }

  static constexpr const char* kAdPlace = "CoinRecharge";
  static constexpr int kStarterPackRow = 5;

  CoinShopType coinShopType = CoinShopType::Regular;
  std::vector<engine::GameObject*> listItem;
  std::vector<int> listCoinItemIndex;
  int buyingItemIndex = -1;
  int buyingItemListIndex = 0;
  IAPManager::StoreProductType productType = IAPManager::StoreProductType::Coin1;
  std::array<float, 5> viewMainPosY{210, 120, 30, -70, -193};
  AEM::PurchaseTypeOfPopup purchaseTypeOfPopup = AEM::PurchaseTypeOfPopup::Regual_Coin_Store;
  AEM::PurchaseReachedStep purchaseReachedStep = AEM::PurchaseReachedStep::PopupOpened;
  AEM::AdCompletedStepReached adCompletedStepReached = AEM::AdCompletedStepReached::None;
  engine::Text* title = nullptr;
  engine::Text* descirb = nullptr;
  engine::Text* doubleTitle = nullptr;
  engine::Text* doubleDes = nullptr;
  engine::Image* ImageBackBlocking = nullptr;

  void OnPressPurchaseButton(int orderIndex);
  void PurchaseCompleted();
  void OnPurchaseSuccess();
  void OnPurchaseFailed(int reason);
  void OpenDoubleShopCoinAfterPurchased();
  // The price of the record being bought, 0 when there is none.
  float GetPriceDollar() const;
  virtual void SendAppEventPurchaseFunnel(int beforeCoin, int step);
  void SendAppEventAdWatchingFunnel(int beforeCoin, int step);
  void SetAdCompletedStepReached(int step) { adCompletedStepReached = static_cast<AEM::AdCompletedStepReached>(step); }
  void OnEventClose() override;

 protected:
  void start() override;

 private:
  void FillRows();
  void PlaceRows();
  ShopCoinCell* CellOfRow(int row) const;
  int SecondsOpen() const;
};

}  // namespace game
