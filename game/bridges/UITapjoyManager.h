#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/bridges/ImageData.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// The offer wall's reward panel; nothing in the game opens it.
class UITapjoyManager : public engine::Component {
 public:
  const char* typeName() const override { return "UITapjoyManager"; }
  static inline engine::Ref<UITapjoyManager> Instance;
  engine::GameObject* RewardPanel = nullptr;
  engine::Text* InfoText = nullptr;
  engine::Text* CoinNum = nullptr;
  engine::Text* ConfirmButtonText = nullptr;
  engine::Image* CoinImage = nullptr;
  ImageData imageData;
  int CurrencyAmount = 0;
  std::string CurrencyName, ProName;

  void ShowRewardPanel(const std::string& productName, const std::string& currencyName, int balance);
  void AddGameCoin() {}

 protected:
  void awake() override;
  void start() override;
};

}  // namespace game
