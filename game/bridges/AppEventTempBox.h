#pragma once
#include <numeric>
#include <vector>

#include "game/bridges/AppEventManager.h"
#include "game/foundation/DateTime.h"
#include "game/level/Booster.h"

namespace game {

// The analytics scratch record of the run and of the level being played.
class AppEventTempBox {
 public:
  int sessionGamePlayCount = 0;
  int sessionGameClearCount = 0;
  int sessionGameFailCount = 0;
  int didClearLastPlayedLevel = -1;
  int didPlayerQuit = 0;
  int countFailStreak = 0;
  int UsedMoveCount = 0;
  int howManyMakeBlock2x2 = 0;
  int howManyMakeBlock3x3 = 0;
  int howManyMakeBlock4x1 = 0;
  int howManyMakeBlock5x1 = 0;
  int didAreaTutorialPlay = 0;
  int GameUnMatchedMoveBlockCount = 0;
  AppEventManager::AdAccessedBy adAccessedBy = AppEventManager::AdAccessedBy::Etc;
  AppEventManager::CoinCategory coinCategory = AppEventManager::CoinCategory::Null;
  bool isPurchaseInGameOver = false;
  std::vector<Booster::BoosterType> listUsedBoosterOrder;
  int gameContinueCount = 0;
  AppEventManager::StageClearPopupClosedAction stageClearedPopupClosedAction =
      AppEventManager::StageClearPopupClosedAction::None;
  int totalCollectCount = 0;

  int prevGamePlayCount = 0;
  int prevGameClearCount = 0;
  int prevGameFailCount = 0;
  int prevGameStar = 0;
  int prevGameBestScore = 0;
  bool firstSessionFailCheck = true;
  bool IsFirstLevelFail = false;
  DateTime PurchaseFunnelStepElapsedTime = DateTime::Now();
  DateTime dateTimeGameStart = DateTime::Now();

  // Level start: notes the time and clears the per-level counters.
  void InitGamePlay() {
    dateTimeGameStart = DateTime::Now();
    howManyMakeBlock2x2 = howManyMakeBlock3x3 = howManyMakeBlock4x1 = howManyMakeBlock5x1 = 0;
    UsedMoveCount = 0;
    GameUnMatchedMoveBlockCount = 0;
    gameContinueCount = 0;
  }
  void SetTotalCollectCount(const std::vector<int>& counters) {
    totalCollectCount = std::accumulate(counters.begin(), counters.end(), 0);
  }
};

}  // namespace game
