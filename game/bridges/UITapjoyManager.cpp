#include "game/bridges/UITapjoyManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void UITapjoyManager::awake() {
  if (Instance && Instance.get() != this) {
    engine::World::current().destroy(this);
    return;
  }
  Instance = this;
}

void UITapjoyManager::start() {
  if (RewardPanel) RewardPanel->setActive(false);
  if (InfoText) InfoText->setText("Congratulations on completing your mission and getting rewards：");
  if (ConfirmButtonText) ConfirmButtonText->setText("CONFIRM");
}

void UITapjoyManager::ShowRewardPanel(const std::string& productName, const std::string& currencyName, int balance) {
  ProName = productName;
  CurrencyName = currencyName;
  CurrencyAmount = balance;
  if (CoinImage) CoinImage->setSprite(imageData.GetSprite(currencyName));
  if (CoinNum) CoinNum->setText("X " + std::to_string(balance));
  if (RewardPanel) RewardPanel->setActive(true);
}

}  // namespace game
