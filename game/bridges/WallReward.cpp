#include "game/bridges/WallReward.h"

#include "game/foundation/PopupManager.h"
#include "game/lobby/PlayerDataManager.h"
#include "game/lobby/PopupRewardItems.h"

namespace game {

void WallReward::Pay(int coins, AppEventManager::ItemEarnedBy earnedBy) {
  PlayerDataManager::Instance()->RewardServerItem(ServerItemIndex::Coin, coins, earnedBy, -1, false);
  Popup* popup = PopupManager::Instance()->Open(PopupType::PopupRewardItems, true, {}, {}, {}, false, false, false,
                                                true, false, true);
  if (auto* rewards = dynamic_cast<PopupRewardItems*>(popup)) rewards->SetData(ServerItemIndex::Coin, coins);
}

}  // namespace game
