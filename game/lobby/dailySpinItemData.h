#pragma once
#include "game/lobby/ServerItemIndex.h"

namespace game {

// One slot of the daily spin's wheel: the reward, its count and its weight.
struct dailySpinItemData {
  ServerItemIndex rewardIndex = ServerItemIndex::None;
  int rewardCount = 0;
  int prob = 0;
};

}  // namespace game
