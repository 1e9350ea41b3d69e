#pragma once
#include <array>
#include <vector>

#include "engine/ui/Text.h"
#include "game/bridges/AppEventManager.h"
#include "game/foundation/Popup.h"
#include "game/lobby/ServerItemIndex.h"

namespace game {

// The starter pack: coins and one of each booster. It is paid only by a store purchase, and this
// edition has no store, so pressing buy grants nothing.
class PopupStarterPack : public Popup {
 public:
  using AEM = AppEventManager;
  const char* typeName() const override { return "PopupStarterPack"; }

  static constexpr float kPriceDollar = 2.9f;
  int packageIndex = 1;
  std::array<ServerItemIndex, 5> rewardType{ServerItemIndex::Coin, ServerItemIndex::BoosterHammer,
                                            ServerItemIndex::BoosterCandyPack, ServerItemIndex::BoosterHBomb,
                                            ServerItemIndex::BoosterVBomb};
  std::array<int, 5> rewardCount{20, 1, 1, 1, 1};
  std::vector<engine::Text*> textRewardCount;
  engine::Text* textOldPrice = nullptr;
  engine::Text* textRatedPrice = nullptr;
  AEM::PurchaseReachedStep purchaseReachedStep = AEM::PurchaseReachedStep::PopupOpened;

  static float GetPriceDollar() { return kPriceDollar; }
  void OnPressButtonBuy();
  void OnPurchaseSuccess();
  void OnPurchaseFailed(int reason);
  void OnEventClose() override;
  virtual void SendAppEventPurchaseFunnel(int beforeCoin, int step);

  // Opened after the daily spin or the period-event pack closes, for a player who never paid and is
  // at level 50 or above.
  static void OpenIfOffered();

 protected:
  void start() override;
};

}  // namespace game
