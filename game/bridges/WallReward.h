#pragma once
#include "game/bridges/AppEventManager.h"

namespace game {

// Coins from an outside wall: into the player's stock, then shown in the reward popup.
class WallReward {
 public:
  static void Pay(int coins, AppEventManager::ItemEarnedBy earnedBy);
};

}  // namespace game
