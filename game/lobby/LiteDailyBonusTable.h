#pragma once
#include "game/lobby/RewardItemData.h"

namespace game {

// The daily-bonus ranges and weights, filled from the options table.
class LiteDailyBonusTable {
 public:
  int coinValueMin = 0;
  int coinValueMax = 0;
  int boosterHammerValueMin = 0;
  int boosterHammerValueMax = 0;
  int boosterCandyPackValueMin = 0;
  int boosterCandyPackValueMax = 0;
  int priorityCoin = 0;
  int prioriyBoosterHammer = 0;
  int priorityBoosterCandyPack = 0;

  void SetTableFromOptionTable();
  // A reward drawn by the three priorities, its amount uniform in the reward's range (both ends in).
  RewardItemData GetRandRewardItemData() const;
};

}  // namespace game
