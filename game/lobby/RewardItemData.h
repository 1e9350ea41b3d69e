#pragma once
#include "game/lobby/ServerItemIndex.h"

namespace game {

// One received reward: its item code and amount.
struct RewardItemData {
  ServerItemIndex item_index = ServerItemIndex::None;
  int value = 0;

  RewardItemData() = default;
  RewardItemData(ServerItemIndex index, int v) : item_index(index), value(v) {}
};

}  // namespace game
