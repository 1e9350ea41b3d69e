#pragma once
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bridges/AppEventManager.h"
#include "game/foundation/Popup.h"
#include "game/level/Booster.h"
#include "game/lobby/IAPManager.h"
#include "game/lobby/ServerItemIndex.h"

namespace game {

class ShopCoinCell;

// A booster pack (boosters and coins) earned with rewarded advertisements. Closing it opens the
// level's item store for the pack's booster.
class PopupBoosterPack : public Popup {
 public:
  enum class BoosterPackType { CandyPack = 0, Hammer = 1, HBomb = 2, VBomb = 3 };
  using AEM = AppEventManager;
  const char* typeName() const override { return "PopupBoosterPack"; }

  // The kinds a pack maps to, one row per pack type.
  struct PackKinds {
    AEM::PurchaseTypeOfPopup purchasePopupType;
    AEM::CoinPurchasedProductType coinPurchaseProductType;
    IAPManager::StoreProductType storeProductType;
    ServerItemIndex rewardCode;
  };
  static PackKinds KindsOf(BoosterPackType type);

  BoosterPackType boosterPackType = BoosterPackType::CandyPack;
  float priceDollar = 0;
  int rewardBoosterCount = 0;
  int rewardCoinCount = 0;
  engine::Image* ImageRewardBoosterType = nullptr;
  engine::Text* TextRewardBoosterCount = nullptr;
  engine::Text* TextRewardCoinCount = nullptr;
  engine::Text* textOldPrice = nullptr;
  engine::Text* textRatedPrice = nullptr;
  engine::Text* textTitle = nullptr;
  engine::Text* textNow = nullptr;
  AEM::PurchaseTypeOfPopup purchasePopupType = AEM::PurchaseTypeOfPopup::BoosterPackBomb;
  AEM::CoinPurchasedProductType coinPurchaseProductType = AEM::CoinPurchasedProductType::BoosterPackBomb;
  IAPManager::StoreProductType storeProductType = IAPManager::StoreProductType::BoosterPackBomb;
  ServerItemIndex rewardBoosterType = ServerItemIndex::BoosterCandyPack;
  AEM::PurchaseReachedStep purchaseReachedStep = AEM::PurchaseReachedStep::PopupOpened;

  // The plain preference key that marks an earned pack: "BuyBoosterV2" and the pack's name.
  static std::string BoughtKey(BoosterPackType type);
  // The booster a reward code gives (the candy pack for any code that is no booster).
  static Booster::BoosterType BoosterOf(ServerItemIndex code);

  void OnPressButtonBuy();
  void PurchaseCompleted();
  void OnPurchaseSuccess();
  void OnPurchaseFailed(int reason);
  void OnEventClose() override;
  virtual void SendAppEventPurchaseFunnel(int beforeCoin, int step);

 protected:
  void start() override;
  void onEnable() override;
  void onDisable() override;

 private:
  ShopCoinCell* Cell() const;
  int SecondsOpen() const;
};

}  // namespace game
