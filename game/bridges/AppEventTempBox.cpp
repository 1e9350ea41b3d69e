/*
 * Clears the per-level part of the record when a level begins and sums up its goal counts.
 * InitGamePlay also zeroes that sum, so SetTotalCollectCount has to come after it.
 */
#include "game/bridges/AppEventTempBox.h"

#include <numeric>

namespace game {

void AppEventTempBox::InitGamePlay() {
  dateTimeGameStart = DateTime::Now();
  listUsedBoosterOrder.clear();
  totalCollectCount = 0;
  gameContinueCount = 0;
  NumOfItemsAlreadyUsedInLevel = 0;
  howManyMakeBlock2x2 = howManyMakeBlock3x3 = howManyMakeBlock4x1 = howManyMakeBlock5x1 = 0;
  GameUnMatchedMoveBlockCount = 0;
  UsedMoveCount = 0;
  GetTokenCountInLevel = 0;
  CompleteToGetToken = false;
  itemTypeUsedRightBefore = Booster::BoosterType::NONE;
}

void AppEventTempBox::SetTotalCollectCount(const std::vector<int>& countOfEachTargetCount) {
  // Replaces the former total: counts of 10, 5 and 3 give 18.
  totalCollectCount = std::accumulate(countOfEachTargetCount.begin(), countOfEachTargetCount.end(), 0);
}

}  // namespace game
