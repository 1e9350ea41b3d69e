/*
 * Gathers plain public fields with defaults and two methods that touch only some of them.
 * InitGamePlay resets the start time, the move, block, item and token counters of the level and
 * the booster history. Everything else, such as the session counts, the accessed-by reasons and
 * the prev values, keeps what was last written to it. A new per-level field therefore needs a line
 * in InitGamePlay as well as a default here.
 */
#pragma once
#include <vector>

#include "game/bridges/AppEventManager.h"
#include "game/foundation/DateTime.h"
#include "game/level/Booster.h"

namespace game {

// The analytics scratch record of the run and of the level being played. Level play, the lobby's
// shops and the catalogue's builders read and write its fields directly.
class AppEventTempBox {
 public:
  using AEM = AppEventManager;

  AEM::AdAccessedBy adAccessedBy = AEM::AdAccessedBy::Etc;
  AEM::LifeAccessedBy askLifeAccessedBy = AEM::LifeAccessedBy::Etc;
  AEM::StageClearPopupClosedAction stageClearedPopupClosedAction = AEM::StageClearPopupClosedAction::None;
  bool AutoDailyRewardPopup = false;
  bool AutoStepSpinPopup = false;
  AEM::CoinCategory coinCategory = AEM::CoinCategory::Null;
  AEM::CoinPurchasedProductType coinProductType = AEM::CoinPurchasedProductType::Regular_Coin_Pack;
  int countFailStreak = 0;
  // Until the first InitGamePlay this holds the moment the object was built, as do the other
  // DateTime fields set to Now() here.
  DateTime dateTimeGameStart = DateTime::Now();
  DateTime dateTimeLoadGame = DateTime::Now();
  DateTime dateTimeSpendStart = DateTime::Now();
  int didAreaTutorialPlay = 0;
  // Starts at -1, which tells a value not yet written from a written 0.
  int didClearLastPlayedLevel = -1;
  int didPlayerQuit = 0;
  AEM::FacebookLoginFromWhere fbLoginWhere = AEM::FacebookLoginFromWhere::ETC;
  bool forceUpdate = false;
  int gameContinueCount = 0;
  int GameUnMatchedMoveBlockCount = 0;
  int howManyMakeBlock2x2 = 0;
  int howManyMakeBlock3x3 = 0;
  int howManyMakeBlock4x1 = 0;
  int howManyMakeBlock5x1 = 0;
  int inviteActionType = 0;
  int isExistFacebookAcount = 0;
  int isExistPlayerAccount = 0;
  bool IsFirstLevelFail = false;
  bool IsFirstLifeZero = false;
  bool isOpenedUpdatePopup = false;
  bool isPurchaseInGameOver = false;
  bool isRewaredFacebookLoginReward = false;
  bool isThisLevelClearedBefore = false;
  int isUseDeviceIDForADID = 0;
  // Goes back to NONE in InitGamePlay along with the emptied listUsedBoosterOrder, so no booster
  // carries over from the level before.
  Booster::BoosterType itemTypeUsedRightBefore = Booster::BoosterType::NONE;
  int lastRewardCount = 0;
  int lastRewardItemIndex = 0;
  std::vector<Booster::BoosterType> listUsedBoosterOrder;
  int loggedInType = 0;
  AEM::MetaGameAccessedBy metaGameAccessedBy = AEM::MetaGameAccessedBy::Lobby_Icon;
  int NumOfItemsAlreadyUsedInLevel = 0;
  AEM::GetPermissionAccessedBy permissionAccessedBy = AEM::GetPermissionAccessedBy::ETC;
  bool permissionPublishActions = false;
  bool permissionUserFriends = false;
  int prevBonusGameBestScore = 0;
  int prevBonusGameClearedCount = 0;
  int prevBonusGameFailCount = 0;
  int prevBonusGamePlayCount = 0;
  int prevBonusGameStar = 0;
  int prevGameBestScore = 0;
  int prevGameClearCount = 0;
  int prevGameFailCount = 0;
  int prevGamePlayCount = 0;
  int prevGameStar = 0;
  int levelRankWithFriends = 0;
  AEM::SessionStartedAs remotePushAs = AEM::SessionStartedAs::Relaunched;
  DateTime PurchaseFunnelStepElapsedTime = DateTime::Now();
  AEM::LifeAccessedBy sendLifeAccessedBy = AEM::LifeAccessedBy::Etc;
  // InitGamePlay leaves the three session counts alone, so they run on from level to level.
  int sessionGameClearCount = 0;
  int sessionGameFailCount = 0;
  int sessionGamePlayCount = 0;
  // Zeroed by InitGamePlay and then filled by SetTotalCollectCount.
  int totalCollectCount = 0;
  int TotalSpendInGameItemsCount = 0;
  int TotalSpentCoin = 0;
  int UsedMoveCount = 0;
  // This count and CompleteToGetToken are cleared at level start; the dungeon and reward counters
  // below are not.
  int GetTokenCountInLevel = 0;
  bool CompleteToGetToken = false;
  int DungeonOpenCount = 0;
  int FirstGetTokenTime = 0;
  int LevelCountForTokenTime = 0;
  int DungeonLevelPlayCount = 0;
  int DungeonLevelFailCount = 0;
  int MidRewardCountInDungeon = 0;
  int MidRewardCountInEvent = 0;
  int MidRewardFailedCount = 0;
  bool TokenCountSwitch = false;
  bool IsUsedRetryChance = false;
  // The one flag here that starts true. InitGamePlay does not raise it again.
  bool firstSessionFailCheck = true;

  // Level start: notes the time and clears the per-level counters.
  void InitGamePlay();
  // The sum of the level's goal counts (0 for none).
  void SetTotalCollectCount(const std::vector<int>& countOfEachTargetCount);
};

}  // namespace game
