#pragma once
#include "engine/core/GameObject.h"

namespace game {

// An advertisement button whose second child shows "+" and the reward count.
class RewardButton : public engine::Component {
 public:
  const char* typeName() const override { return "RewardButton"; }
  int rewardCount = 5;

  void ShowRewardVideo();
  void AddReward() {}
  void VideoCompleted() {}

 protected:
  void start() override;
};

}  // namespace game
