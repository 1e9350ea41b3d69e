/*
 * Writes the reward count on the button's second child at start and, when pressed, asks
 * PurchaseFunnel for a rewarded advertisement.
 */
#include "game/lobby/RewardButton.h"

#include "engine/ui/Text.h"
#include "game/lobby/PurchaseFunnel.h"

namespace game {

void RewardButton::start() {
  engine::GameObject* second = gameObject()->child(1);
  if (auto* text = second ? second->getComponent<engine::Text>() : nullptr)
    text->setText("+" + std::to_string(rewardCount));
}

void RewardButton::ShowRewardVideo() {
  PurchaseFunnel::ShowRewardedAd("", [] {});
}

}  // namespace game
