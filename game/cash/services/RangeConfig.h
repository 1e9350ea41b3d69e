#pragma once
#include <string>

namespace game {

enum class RewardType { Coin = 1, RedpackScore = 2, Advertisement = 3 };
enum class RandomType { FlyBox = 0, ShakeOneShake = 1 };

// One row of a weighted reward table: its weight, its kind and its amount or multiplier.
struct RangeConfig {
  float rate = 0;
  RewardType rewardType = RewardType::Coin;
  float rewardMulti = 0;

  std::string ToString() const {
    return "rewardType:" + std::to_string(static_cast<int>(rewardType)) + "rewardMulti:" + std::to_string(rewardMulti) +
           " rate:" + std::to_string(rate);
  }
};

}  // namespace game
