#pragma once

namespace game {

// The codes of reward items that reach the player's stock from outside a level.
enum class ServerItemIndex {
  None = 0,
  Coin = 1,
  BoosterHammer = 7,
  BoosterCandyPack = 8,
  BoosterShuffle = 16,
  BoosterHBomb = 17,
  BoosterVBomb = 18,
  Max = 19,
};

}  // namespace game
