#pragma once
#include <vector>

#include "game/cash/services/RangeConfig.h"

namespace game {

// The weighted reward tables of the shake reward and the flying reward box.
class RandomMgr {
 public:
  static inline std::vector<RangeConfig> flyBoxRates;
  static inline std::vector<RangeConfig> shakeOneShakeRates;

  static void InitConfig();
  // A row drawn by weight over the whole table; none when no band holds the draw.
  static const RangeConfig* GetRandomConfigByType(RandomType randomType);
  // A row of one reward kind: the first one, or one drawn by weight among that kind's rows.
  static const RangeConfig* GetRandomSelectType(RandomType randomType, RewardType rewardType, bool isRandom);
  // The band walk itself, for a given draw r.
  static const RangeConfig* PickByWeight(const std::vector<const RangeConfig*>& rows, float r);

 private:
  static std::vector<RangeConfig>& Table(RandomType randomType);
};

}  // namespace game
