#pragma once
#include <string>
#include <vector>

#include "game/bridges/AppEventManager.h"
#include "game/foundation/DateTime.h"
#include "game/level/Booster.h"
#include "game/lobby/ServerItemIndex.h"

namespace game {

namespace AppEventCommonParam {

// The common parameters that do not depend on a level; the key of an entry is the member's name.
enum class ParamType {
  TIME_STAMP_DAY = 0,
  TIME_STAMP_TIME_IN_A_DAY,
  PLATFORM,
  PLAYER_UID,
  PLAYER_LOGGED_IN_AS,
  PLAYER_LIFE_REMAINS,
  PLAYER_ITEM_REMAINS_MAGICHAMMER,
  PLAYER_ITEM_REMAINS_CANDYCRANE,
  PLAYER_ITEM_REMAINS_CANDYBOMB,
  PLAYER_TOTAL_SPENT_IN_DOLLAR,
  PLAYER_TOTAL_PURCHASE_COUNT,
  PLAYER_AVERAGE_PRICE_PER_PURCHASE,
  PLAYER_DAYS_SINCE_INSTALL,
  PLAYER_DAYS_SINCE_LAST_PURCHASE,
  PLAYER_DAYS_SINCE_LAST_LOGIN,
  PLAYER_DATE_OF_INSTALL,
  PLAYER_LEVEL_HIGHEST_PLAYABLE,
  PLAYER_STAGE_HIGHEST_PLAYABLE,
  PLAYER_NUMBER_OF_GAME_FRIENDS,
  DID_PLAYER_EVER_PAY,
  IS_FIRST_SESSION,
  SESSION_TIME_IN_SECONDS,
  SESSION_COUNT_PLAY,
  SESSION_COUNT_CLEAR,
  SESSION_COUNT_FAIL,
  SESSION_SPENT_COIN,
  SESSION_SPENT_INGAME_ITEMS,
  BUFFS_APPLIED,
  ORIENTATION,
  NEEDED_COINS_FOR_WHAT,
  WHERE,
  OS_VERSION,
  DEVICE_MODEL,
  SCREEN_RESOLUTION,
  PLAYER_HOURS_SINCE_LAST_SESSION_END,
  PLAYER_DAYS_SINCE_LAST_SESSION_END,
  VERSION_MOBILE_CLIENT,
  AVERAGE_STARS_EARNED,
  PREVIOUSLY_CLEARED_COUNT,
  PREVIOUSLY_FAIL_COUNT,
  IS_ORGANIC_PRESUMABLY,
  AD_NETWORK,
  AD_CAMPAIGN_NAME,
  PLAYER_COIN_BALANCE_BEFORE_EVENT,
  PLAYER_WATER_REMAINS_BEFORE_EVENT,
  PLAYER_STARCANDY_REMAINS_BEFORE_EVNET,
  PLAYER_RESOURCE_REMAINS_WATER,
  PLAYER_RESOURCE_REMAINS_STARCANDY,
  DYNAMIC_BALANCING,
  NUMBER_OF_ITEMS_USED,
  SESSION_TIME_IN_MINUTES,
  Max,
};

// The common parameters of one level id.
enum class ParamTypeIncGID {
  STAGE_NUMBER = 0,
  LEVEL_NUMBER,
  STAGE_NUMBER_LAST_PLAYED,
  LEVEL_NUMBER_LAST_PLAYED,
  LEVEL_GAME_MODE,
  LEVEL_PLAY_TYPE,
  IS_FIRST_CLEAR,
  IS_THIS_LEVEL_EVER_CLEARED,
  Max,
};

}  // namespace AppEventCommonParam

// The common parameters of the analytics events, calendar-day distances and the log names of
// boosters, coin categories and reward items. IsDifferentDay also decides the daily resets of the
// lobby and the daily spin.
class AppEventCommonParameters {
 public:
  using ParamMap = AppEventManager::ParamMap;
  using ParamType = AppEventCommonParam::ParamType;
  using ParamTypeIncGID = AppEventCommonParam::ParamTypeIncGID;

  static inline const std::string adNetworkName;
  static inline const std::string adCampaignName;

  static void SetParam(ParamMap& dicParam, ParamType paramType);
  static void SetParamIncGID(ParamMap& dicParam, ParamTypeIncGID paramType, int gid);
  static void SetCommonParamList(ParamMap& dicParam, const std::vector<ParamType>* paramList,
                                 const std::vector<ParamTypeIncGID>* paramGidList, int gid);
  static std::string NameOf(ParamType paramType);
  static std::string NameOf(ParamTypeIncGID paramType);

  // False when the time is not earlier than now; otherwise whether its local date differs from today's.
  static bool IsDifferentDay(const DateTime& oldDateTime);
  // Days since install; -1 when no install time is stored.
  static int GetDurationAfterAccountCreated();
  static int GetDurationDays(int64_t oldUnixTimeStamp);
  static int GetDurationLocalDays(const DateTime& oldDateTime);

  static std::string GetPlatformName();
  static std::string GetCoinCategroyString(AppEventManager::CoinCategory byWhere);
  static std::string GetBoosterName(Booster::BoosterType type);
  static std::string GetWhereSceneType(SceneType sceneType);
  static std::string GetServerItemRewardType(ServerItemIndex itemIndex, bool forStepSpin);
  static std::string GerServerItemNameForAppEvent(ServerItemIndex itemIndex);
  static std::string GetServerItemRewardTypeSpecific(ServerItemIndex itemIndex, int rewardCount, int buffTime);
  static std::string GetServerItemRewardTypeSpecificV2(ServerItemIndex itemIndex, int rewardCount);
  static std::string GetServerItemIndexName(ServerItemIndex itemIndex);
  static int GetCoinValueByServerItemIndex(int iid);
  static std::string GetYesOrNo(bool value) { return value ? "YES" : "NO"; }
};

}  // namespace game
