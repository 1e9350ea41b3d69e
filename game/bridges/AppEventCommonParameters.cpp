/*
 * Fills the parameter map of an analytics event with values asked for by enum member.
 * SetCommonParamList walks two optional lists, one of plain parameters and one of parameters that
 * depend on a level number, and stores each supported one under its name from a table. The values
 * are read at the moment of the call from the player data, the session counters in
 * AppEventManager::m_TempBox, the settings and the device, with a fallback where a singleton does
 * not exist. The other functions turn game enums into the fixed texts that events carry and count
 * the days between two dates.
 */
#include "game/bridges/AppEventCommonParameters.h"

#include <array>
#include <cmath>

#include "engine/core/Device.h"
#include "engine/render/Screen.h"
#include "engine/store/EncryptedStore.h"
#include "game/bridges/AppEventTempBox.h"
#include "game/foundation/GlobalSetting.h"
#include "game/foundation/SceneControlManager.h"
#include "game/gamedata/MapData.h"
#include "game/gamedata/ServerDataTable.h"
#include "game/lobby/PlayerDataManager.h"

namespace game {

using ParamType = AppEventCommonParam::ParamType;
using ParamTypeIncGID = AppEventCommonParam::ParamTypeIncGID;

namespace {

// The enum's value is the index, so the order must follow ParamType exactly. The array's size
// rejects a name too many at compile time, but a missing name leaves a null pointer at the end,
// and two swapped names go unnoticed. The texts become map keys, so another spelling means another
// key in the reported data.
constexpr std::array<const char*, static_cast<size_t>(ParamType::Max) + 1> kParamNames = {
    "TIME_STAMP_DAY",
    "TIME_STAMP_TIME_IN_A_DAY",
    "PLATFORM",
    "PLAYER_UID",
    "PLAYER_LOGGED_IN_AS",
    "PLAYER_LIFE_REMAINS",
    "PLAYER_ITEM_REMAINS_MAGICHAMMER",
    "PLAYER_ITEM_REMAINS_CANDYCRANE",
    "PLAYER_ITEM_REMAINS_CANDYBOMB",
    "PLAYER_TOTAL_SPENT_IN_DOLLAR",
    "PLAYER_TOTAL_PURCHASE_COUNT",
    "PLAYER_AVERAGE_PRICE_PER_PURCHASE",
    "PLAYER_DAYS_SINCE_INSTALL",
    "PLAYER_DAYS_SINCE_LAST_PURCHASE",
    "PLAYER_DAYS_SINCE_LAST_LOGIN",
    "PLAYER_DATE_OF_INSTALL",
    "PLAYER_LEVEL_HIGHEST_PLAYABLE",
    "PLAYER_STAGE_HIGHEST_PLAYABLE",
    "PLAYER_NUMBER_OF_GAME_FRIENDS",
    "DID_PLAYER_EVER_PAY",
    "IS_FIRST_SESSION",
    "SESSION_TIME_IN_SECONDS",
    "SESSION_COUNT_PLAY",
    "SESSION_COUNT_CLEAR",
    "SESSION_COUNT_FAIL",
    "SESSION_SPENT_COIN",
    "SESSION_SPENT_INGAME_ITEMS",
    "BUFFS_APPLIED",
    "ORIENTATION",
    "NEEDED_COINS_FOR_WHAT",
    "WHERE",
    "OS_VERSION",
    "DEVICE_MODEL",
    "SCREEN_RESOLUTION",
    "PLAYER_HOURS_SINCE_LAST_SESSION_END",
    "PLAYER_DAYS_SINCE_LAST_SESSION_END",
    "VERSION_MOBILE_CLIENT",
    "AVERAGE_STARS_EARNED",
    "PREVIOUSLY_CLEARED_COUNT",
    "PREVIOUSLY_FAIL_COUNT",
    "IS_ORGANIC_PRESUMABLY",
    "AD_NETWORK",
    "AD_CAMPAIGN_NAME",
    "PLAYER_COIN_BALANCE_BEFORE_EVENT",
    "PLAYER_WATER_REMAINS_BEFORE_EVENT",
    "PLAYER_STARCANDY_REMAINS_BEFORE_EVNET",
    "PLAYER_RESOURCE_REMAINS_WATER",
    "PLAYER_RESOURCE_REMAINS_STARCANDY",
    "DYNAMIC_BALANCING",
    "NUMBER_OF_ITEMS_USED",
    "SESSION_TIME_IN_MINUTES",
    "Max",
};

// The same rule holds here with ParamTypeIncGID: a new member needs its name at the same position,
// before "Max".
constexpr std::array<const char*, static_cast<size_t>(ParamTypeIncGID::Max) + 1> kGidParamNames = {
    "STAGE_NUMBER",    "LEVEL_NUMBER",    "STAGE_NUMBER_LAST_PLAYED", "LEVEL_NUMBER_LAST_PLAYED",
    "LEVEL_GAME_MODE", "LEVEL_PLAY_TYPE", "IS_FIRST_CLEAR",           "IS_THIS_LEVEL_EVER_CLEARED",
    "Max",
};

// Indexed by the value that MapData::GetGoalTarget returns, so the order has to match the goals
// there.
constexpr std::array<const char*, 12> kGoalNames = {"Score", "BringDown",     "Brisella", "RescueVS",
                                                    "RescueMouse", "RescueGingerMan", "BonusRoulette", "BonusScore",
                                                    "Jelly", "Digging", "CollectCracker", "Max"};

// Without player data the first level counts as the highest.
int highestLevel() {
  auto* player = PlayerDataManager::InstanceOrNull();
  return player ? player->CurrentLevelNo : 1;
}

// The start time is subtracted from Unix seconds and must be kept in that unit. Without an event
// manager the session lasts 0 seconds.
int sessionSeconds() {
  auto* events = AppEventManager::InstanceOrNull();
  if (!events) return 0;
  return static_cast<int>(DateTime::UtcNow().UnixSeconds() - events->startTimeAfterLogin);
}

// Whole calendar days from old's date to today's, both in the view of `now`.
int calendarDays(const DateTime& old, const DateTime& now) {
  // A moment that is not before now gives 0, so a clock turned back cannot produce a negative
  // count.
  if (!(old < now) || old.SameDay(now)) return 0;
  // Both times are cut to midnight first, so 23:00 to 01:00 counts as one day although only two
  // hours passed. Rounding evens out a difference that is an hour off: 23 hours across a clock
  // change are 0.958 days and still give 1, where a cut would give 0.
  double days = now.Date().SecondsSince(old.Date()) / 86400.0;
  return std::max(0, static_cast<int>(std::lround(days)));
}

}  // namespace

// A value past the table gives an empty text instead of reading beyond its end.
std::string AppEventCommonParameters::NameOf(ParamType paramType) {
  auto i = static_cast<size_t>(paramType);
  return i < kParamNames.size() ? kParamNames[i] : "";
}

std::string AppEventCommonParameters::NameOf(ParamTypeIncGID paramType) {
  auto i = static_cast<size_t>(paramType);
  return i < kGidParamNames.size() ? kGidParamNames[i] : "";
}

// Writes at most one entry, and a second call for the same member replaces the first value. The
// player data may be null, so each case that reads it has its own fallback. Each case also fixes
// the type of its value, and the fallback has to keep that type, as in 0.0f for the money spent
// and 0 for the purchase count.
void AppEventCommonParameters::SetParam(ParamMap& dicParam, ParamType paramType) {
  auto* player = PlayerDataManager::InstanceOrNull();
  const AppEventTempBox& box = AppEventManager::m_TempBox;
  const std::string key = NameOf(paramType);
  // Local time, so the day and time stamps follow the player's clock and not UTC.
  const DateTime now = DateTime::Now();
  switch (paramType) {
    case ParamType::TIME_STAMP_DAY:
      dicParam[key] = now.ToString("yyyy-MM-dd");
      break;
    case ParamType::TIME_STAMP_TIME_IN_A_DAY:
      dicParam[key] = now.ToString("HH:mm:ss");
      break;
    case ParamType::PLATFORM:
      dicParam[key] = GetPlatformName();
      break;
    case ParamType::PLAYER_UID:
      dicParam[key] = PlayerDataManager::GetDeviceID();
      break;
    case ParamType::PLAYER_LOGGED_IN_AS:
      dicParam[key] = std::string("Guest");
      // Wrapped in std::string so that the map receives a text and not a bare character pointer.
      break;
    case ParamType::PLAYER_TOTAL_SPENT_IN_DOLLAR:
      dicParam[key] = player ? player->PayTotalDollar : 0.0f;
      break;
    case ParamType::PLAYER_TOTAL_PURCHASE_COUNT:
      dicParam[key] = player ? player->PayCount : 0;
      break;
    case ParamType::PLAYER_DAYS_SINCE_INSTALL:
      dicParam[key] = GetDurationAfterAccountCreated();
      break;
    case ParamType::PLAYER_DAYS_SINCE_LAST_PURCHASE:
      // -1 stands for a player who has not paid or for missing player data, because 0 already
      // means a purchase today.
      dicParam[key] = player && player->LastPayUnixTimeStamp > 0 ? GetDurationDays(player->LastPayUnixTimeStamp) : -1;
      break;
    case ParamType::PLAYER_DAYS_SINCE_LAST_LOGIN:
      dicParam[key] = player ? GetDurationLocalDays(player->lastLoginDateTime) : 0;
      break;
    case ParamType::PLAYER_LEVEL_HIGHEST_PLAYABLE:
      dicParam[key] = highestLevel();
      break;
    case ParamType::DID_PLAYER_EVER_PAY:
      dicParam[key] = GetYesOrNo(player && player->IsPayUser());
      break;
    case ParamType::IS_FIRST_SESSION:
      // Missing player data counts as a first session.
      dicParam[key] = GetYesOrNo(!player || player->IsFirstSession);
      break;
    case ParamType::SESSION_TIME_IN_SECONDS:
      dicParam[key] = sessionSeconds();
      break;
    case ParamType::SESSION_TIME_IN_MINUTES:
      // Only full minutes count: 119 seconds give 1.
      dicParam[key] = sessionSeconds() / 60;
      break;
    case ParamType::SESSION_COUNT_PLAY:
      dicParam[key] = box.sessionGamePlayCount;
      break;
    case ParamType::SESSION_COUNT_CLEAR:
      dicParam[key] = box.sessionGameClearCount;
      break;
    case ParamType::SESSION_COUNT_FAIL:
      dicParam[key] = box.sessionGameFailCount;
      break;
    case ParamType::SESSION_SPENT_COIN:
      dicParam[key] = box.TotalSpentCoin;
      break;
    case ParamType::SESSION_SPENT_INGAME_ITEMS:
      dicParam[key] = box.TotalSpendInGameItemsCount;
      break;
    case ParamType::ORIENTATION:
      // A square screen counts as portrait.
      dicParam[key] = std::string(engine::Screen::width() > engine::Screen::height() ? "Landscape" : "Portrait");
      break;
    case ParamType::NEEDED_COINS_FOR_WHAT:
      dicParam[key] = GetCoinCategroyString(box.coinCategory);
      break;
    case ParamType::WHERE: {
      auto* scenes = SceneControlManager::InstanceOrNull();
      dicParam[key] = GetWhereSceneType(scenes ? scenes->CurrentSceneType : SceneType::None);
      break;
    }
    case ParamType::DEVICE_MODEL:
      dicParam[key] = engine::Device::model();
      break;
    case ParamType::VERSION_MOBILE_CLIENT:
      dicParam[key] = GlobalSetting::ConfigData.AppVersion;
      break;
    case ParamType::IS_ORGANIC_PRESUMABLY:
      // Organic means no more than that no network name is set. AD_NETWORK makes the same test, so
      // the two parameters agree within one event.
      dicParam[key] = GetYesOrNo(adNetworkName.empty());
      break;
    case ParamType::AD_NETWORK:
      dicParam[key] = adNetworkName.empty() ? std::string("Organic") : adNetworkName;
      break;
    case ParamType::AD_CAMPAIGN_NAME:
      dicParam[key] = adCampaignName.empty() ? std::string("N/A") : adCampaignName;
      break;
    case ParamType::PLAYER_COIN_BALANCE_BEFORE_EVENT:
      // This is the balance at the moment of the call, so the parameters must be collected before
      // the event changes the coins.
      dicParam[key] = player ? player->coin : 0;
      break;
    default:
      break;  // the other members add no entry
  }
}

// Works like SetParam for values tied to the level `gid`; members without a case add no entry.
void AppEventCommonParameters::SetParamIncGID(ParamMap& dicParam, ParamTypeIncGID paramType, int gid) {
  const std::string key = NameOf(paramType);
  switch (paramType) {
    case ParamTypeIncGID::LEVEL_NUMBER:
    case ParamTypeIncGID::LEVEL_NUMBER_LAST_PLAYED:
      dicParam[key] = gid;
      break;
    case ParamTypeIncGID::LEVEL_GAME_MODE: {
      // The cast makes a negative value very large, so one bound check catches both ends and gives
      // "NotAssign".
      auto goal = static_cast<size_t>(MapData::GetGoalTarget(gid));
      dicParam[key] = std::string(goal < kGoalNames.size() ? kGoalNames[goal] : "NotAssign");
      break;
    }
    case ParamTypeIncGID::LEVEL_PLAY_TYPE:
      dicParam[key] = AppEventManager::GetLevelPlayType(gid);
      break;
    case ParamTypeIncGID::IS_FIRST_CLEAR:
      // True only while the level is still the highest playable one, so this must run before
      // CurrentLevelNo moves on. With a highest level of 12, clearing 12 is a first clear and
      // replaying 7 is not.
      dicParam[key] = GetYesOrNo(gid == highestLevel());
      break;
    case ParamTypeIncGID::IS_THIS_LEVEL_EVER_CLEARED:
      // -1 stands for no level. Otherwise the levels below the highest playable one count as
      // cleared: with a highest level of 12, level 11 does and level 12 does not.
      dicParam[key] = gid == -1 ? std::string("N/A") : GetYesOrNo(gid < highestLevel());
      break;
    default:
      break;
  }
}

// Either list may be null and is then skipped; `gid` matters only for the second one.
void AppEventCommonParameters::SetCommonParamList(ParamMap& dicParam, const std::vector<ParamType>* paramList,
                                                  const std::vector<ParamTypeIncGID>* paramGidList, int gid) {
  if (paramList)
    for (ParamType p : *paramList) SetParam(dicParam, p);
  if (paramGidList)
    for (ParamTypeIncGID p : *paramGidList) SetParamIncGID(dicParam, p, gid);
}

bool AppEventCommonParameters::IsDifferentDay(const DateTime& oldDateTime) {
  DateTime now = DateTime::Now();
  // A time that does not lie before now gives false, so a clock turned back does not start a new
  // day.
  if (!(oldDateTime < now)) return false;
  return !oldDateTime.ToLocalTime().SameDay(now);
}

// Counts midnights in the player's local time, unlike GetDurationDays, which counts them in UTC.
int AppEventCommonParameters::GetDurationLocalDays(const DateTime& oldDateTime) {
  return calendarDays(oldDateTime.ToLocalTime(), DateTime::Now());
}

// The result can differ from a local count of the same moments. From 23:00 UTC to 01:00 UTC is one
// day here, but at UTC+9 these are 08:00 and 10:00 of the same date, which GetDurationLocalDays
// counts as 0.
int AppEventCommonParameters::GetDurationDays(int64_t oldUnixTimeStamp) {
  DateTime old = DateTime::FromUnixSeconds(static_cast<double>(oldUnixTimeStamp), DateTime::Kind::Utc);
  return calendarDays(old, DateTime::UtcNow());
}

int AppEventCommonParameters::GetDurationAfterAccountCreated() {
  auto* secure = engine::EncryptedStore::currentOrNull();
  int64_t w = secure ? secure->getLong("WDate", 0) : 0;
  // -1 tells a missing store or a missing time stamp apart from 0, the day of the stamp itself.
  if (w <= 0) return -1;
  DateTime installed = DateTime::FromUnixSeconds(static_cast<double>(w)).ToLocalTime();
  DateTime now = DateTime::Now();
  if (!(installed < now) || installed.SameDay(now)) return 0;
  // Started periods of 24 hours, not calendar days. From 20:00 to 09:00 on the next date are 13
  // hours, 0.54 + 1, cut to 1; from 20:00 to 21:00 on the next date are 25 hours, 1.04 + 1, cut to
  // 2.
  return std::max(0, static_cast<int>(now.SecondsSince(installed) / 86400.0 + 1.0));
}

// The name depends on the store the build is meant for, not on the running system.
std::string AppEventCommonParameters::GetPlatformName() {
  switch (GlobalSetting::storeMarket) {
    case StoreMarket::GooglePlay:
      return "Mobile Android";
    case StoreMarket::AppStore:
      return "Mobile iOS";
    case StoreMarket::AmazonStore:
      return "Mobile Amazon";
    case StoreMarket::OneStore:
      return "Mobile OneStore";
    default:
      return "N/A";
  }
}

// The order of the names follows CoinCategory. Entry 0 is the same text as the fallback, so the
// check can start at 1; its upper bound 9 is written out and has to grow with the table.
std::string AppEventCommonParameters::GetCoinCategroyString(AppEventManager::CoinCategory byWhere) {
  static const char* const names[] = {"N/A",        "In-Game Item",    "Life",        "Move+",
                                      "Daily Spin", "Play Bonus Game", "Event Popup", "Automatic Popup",
                                      "Pre Booster", "Daily Bonus Level Game"};
  int i = static_cast<int>(byWhere);
  return i >= 1 && i <= 9 ? names[i] : "N/A";
}

// The position is the BoosterType value, and the bound 7 belongs to the eight names, so a new
// booster needs both changed. A value outside gives the same "NONE" as entry 5.
std::string AppEventCommonParameters::GetBoosterName(Booster::BoosterType type) {
  static const char* const names[] = {"Magic Hammer", "Candy Bomb", "Sweet Shuffle", "H Bomb",
                                      "V Bomb",       "NONE",       "Move+5",        "Move+1"};
  int i = static_cast<int>(type);
  return i >= 0 && i <= 7 ? names[i] : "NONE";
}

std::string AppEventCommonParameters::GetWhereSceneType(SceneType sceneType) {
  if (sceneType == SceneType::Lobby) return "Lobby";
  if (sceneType == SceneType::Game) return "In-game";
  return "Etc";
}

// The switch has no default, which lets a compiler warn about a member without a name. A value
// that matches no case comes out as its digits.
std::string AppEventCommonParameters::GetServerItemIndexName(ServerItemIndex itemIndex) {
  switch (itemIndex) {
    case ServerItemIndex::None:
      return "None";
    case ServerItemIndex::Coin:
      return "Coin";
    case ServerItemIndex::BoosterHammer:
      return "BoosterHammer";
    case ServerItemIndex::BoosterCandyPack:
      return "BoosterCandyPack";
    case ServerItemIndex::BoosterShuffle:
      return "BoosterShuffle";
    case ServerItemIndex::BoosterHBomb:
      return "BoosterHBomb";
    case ServerItemIndex::BoosterVBomb:
      return "BoosterVBomb";
    case ServerItemIndex::Max:
      return "Max";
  }
  return std::to_string(static_cast<int>(itemIndex));
}

// `forStepSpin` changes the text for None only, which then stands for the coin spin; for the other
// items it has no effect.
std::string AppEventCommonParameters::GetServerItemRewardType(ServerItemIndex itemIndex, bool forStepSpin) {
  switch (itemIndex) {
    case ServerItemIndex::None:
      return forStepSpin ? "Feature : Coin Spin" : "None";
    case ServerItemIndex::Coin:
    case ServerItemIndex::BoosterHammer:
    case ServerItemIndex::BoosterCandyPack:
    case ServerItemIndex::BoosterHBomb:
    case ServerItemIndex::BoosterVBomb:
      return GetServerItemIndexName(itemIndex);
    default:
      return "ETC";
  }
}

// The wording differs from GetServerItemIndexName: the hammer is "Magic Hammer" here and
// "BoosterHammer" there. Swapping the two functions would change the reported texts.
std::string AppEventCommonParameters::GerServerItemNameForAppEvent(ServerItemIndex itemIndex) {
  switch (itemIndex) {
    case ServerItemIndex::None:
      return "Feature : Coin Spin";
    case ServerItemIndex::Coin:
      return "Coin";
    case ServerItemIndex::BoosterHammer:
      return "Magic Hammer";
    case ServerItemIndex::BoosterCandyPack:
      return "Candy Pack";
    default:
      return "ETC";
  }
}

// The buff time does not enter the text, so the result is the same as from V2.
std::string AppEventCommonParameters::GetServerItemRewardTypeSpecific(ServerItemIndex itemIndex, int rewardCount,
                                                                      int /*buffTime*/) {
  return GetServerItemRewardTypeSpecificV2(itemIndex, rewardCount);
}

// Three hammers give "Magic Hammer +3". The plus sign is fixed text, so the count is expected not
// to be negative.
std::string AppEventCommonParameters::GetServerItemRewardTypeSpecificV2(ServerItemIndex itemIndex, int rewardCount) {
  return GerServerItemNameForAppEvent(itemIndex) + " +" + std::to_string(rewardCount);
}

// The value of one piece in coins: a coin is worth 1, the hammer and the candy pack take their
// normal price from the shop table, and other ids give 0. A table that is not there or lacks the
// id gives 0 as well, so 0 does not prove that an item has no price.
int AppEventCommonParameters::GetCoinValueByServerItemIndex(int iid) {
  if (iid == static_cast<int>(ServerItemIndex::Coin)) return 1;
  if (iid != static_cast<int>(ServerItemIndex::BoosterHammer) &&
      iid != static_cast<int>(ServerItemIndex::BoosterCandyPack))
    return 0;
  auto* tables = ServerDataTable::InstanceOrNull();
  if (!tables) return 0;
  // find() leaves the table as it is, where operator[] would add an empty row for an unknown id.
  auto it = tables->m_dicTableItemShop.find(iid);
  return it == tables->m_dicTableItemShop.end() ? 0 : it->second.normal_price;
}

}  // namespace game
