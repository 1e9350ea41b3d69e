#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/lobby/IAPManager.h"

namespace game {

// One product row's advertisement button: its caption and the count of advertisements watched.
class ShopCoinCell : public engine::Component {
 public:
  const char* typeName() const override { return "ShopCoinCell"; }

  IAPManager::StoreProductType productType = IAPManager::StoreProductType::Coin1;
  engine::GameObject* btnTitle = nullptr;
  engine::GameObject* btnTitleAndroid = nullptr;
  engine::Text* adCount = nullptr;
  engine::Text* watchAd = nullptr;
  engine::Text* textPopular = nullptr;
  engine::Text* textBest = nullptr;
  engine::Text* textMore = nullptr;

  // "(watched/needed)".
  void RefreshView();

 protected:
  void start() override;
};

}  // namespace game
