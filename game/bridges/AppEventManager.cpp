/*
 * Turns moments in the game into named analytics events. A builder fills a ParamMap with its own
 * entries, has AppEventCommonParameters add the shared ones, and hands the result with an optional
 * number to SendAppEvent. Simple builders go through SendPlain, which adds a fixed set of shared
 * entries, while the others choose their own lists. The state that spans events sits in m_TempBox:
 * start() restores part of it from the preference store, and some builders read it, change it, or
 * do both in an order that decides what gets logged. Enum values become text through the NameOf
 * tables, often followed by GetLogTypeString.
 */
#include "game/bridges/AppEventManager.h"

#include <cctype>
#include <cstdio>
#include <numeric>

#include "engine/store/PreferenceStore.h"
#include "game/bridges/AppEventCommonParameters.h"
#include "game/bridges/AppEventTempBox.h"
#include "game/foundation/LocalDataString.h"
#include "game/lobby/PlayerDataManager.h"

namespace game {

// One instance serves the whole program, including the free helpers below, so a counter raised by
// one event is still raised when the next one is built.
AppEventTempBox AppEventManager::m_TempBox;

namespace {
using P = AppEventCommonParam::ParamType;
using G = AppEventCommonParam::ParamTypeIncGID;
using CP = AppEventCommonParameters;

// The level entries that SendPlain adds when its caller asks for them. It lives at namespace scope
// because SetCommonParamList takes its lists by pointer, with null meaning that no list is given.
const std::vector<G> kLevelOfGid = {G::STAGE_NUMBER, G::LEVEL_NUMBER, G::LEVEL_GAME_MODE, G::LEVEL_PLAY_TYPE};

// Replaces from left to right and resumes the search behind the inserted text, so a replacement is
// not scanned again and the loop ends even if to contains from. The from text must not be empty,
// because an empty pattern matches at every position.
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
  return s;
}

// Adds up the remaining count of each level target: {3, 0, 5} gives 8, and an empty list gives 0.
int sum(const std::vector<int>& values) { return std::accumulate(values.begin(), values.end(), 0); }

// The live coin balance. Without player data it is 0, which in the log looks the same as a player
// who has no coins.
int playerCoins() {
  auto* player = PlayerDataManager::InstanceOrNull();
  return player ? player->coin : 0;
}

// The result can be null, so callers test it before they read or write a setting.
engine::PreferenceStore* prefs() { return engine::PreferenceStore::currentOrNull(); }

// Looks up the log name of an enum value by its position in the table. N is deduced from the
// array, so the bound follows the table when a name is added.
template <size_t N>
std::string nameAt(const char* const (&names)[N], int value) {
  // The sign is tested before the cast, since a negative value would turn into a huge size_t. A
  // value outside the table is logged as its decimal number: with three names, 2 gives the third
  // name and 3 gives "3".
  return value >= 0 && static_cast<size_t>(value) < N ? names[value] : std::to_string(value);
}
}  // namespace

// ---- start-up

void AppEventManager::start() {
  // Set ahead of the store check, so the start time in UTC seconds is available even when no
  // preference store exists.
  startTimeAfterLogin = DateTime::UtcNow().UnixSeconds();
  auto* p = prefs();
  // Without a store the box keeps the values it already has.
  if (!p) return;
  AppEventTempBox& box = m_TempBox;
  auto key = [](StringIndex index) { return LocalDataString::GetString(index); };
  // Flags are kept as integers, and only a stored 1 counts as true.
  // SendAppEventFirstTimeLevelFailed writes this key and SendAppEventFirstTimeNoMoreLives writes
  // the next one, so the key texts here and there must stay equal.
  box.IsFirstLevelFail = p->getInt("FirstLevelFail", 0) == 1;
  box.IsFirstLifeZero = p->getInt("FirstLifeZero", 0) == 1;
  box.countFailStreak = p->getInt("CountFailStreak", 0);
  box.DungeonOpenCount = p->getInt(key(StringIndex::OCCDungeonOpenCount), 0);
  box.FirstGetTokenTime = p->getInt(key(StringIndex::OCCFirstGetTokenTime), 0);
  box.TokenCountSwitch = p->getInt(key(StringIndex::OCCTokenCountSwitch), 0) == 1;
  // This counter falls back to 1 when nothing is stored, unlike its neighbours, which fall back to
  // 0.
  box.LevelCountForTokenTime = p->getInt(key(StringIndex::OCCLevelCountForTokenTime), 1);
  box.DungeonLevelPlayCount = p->getInt(key(StringIndex::OCCDungeonLevelPlayCount), 0);
  box.DungeonLevelFailCount = p->getInt(key(StringIndex::OCCDungeonLevelFailCount), 0);
  box.MidRewardCountInDungeon = p->getInt(key(StringIndex::OCCMidRewardCountInDungeon), 0);
  box.MidRewardCountInEvent = p->getInt(key(StringIndex::OCCMidRewardCountInEvent), 0);
  box.MidRewardFailedCount = p->getInt(key(StringIndex::OCCMidRewardFailedCount), 0);
}

// ---- conversions

std::string AppEventManager::GetLogTypeString(const std::string& enumString) {
  if (enumString == "NULL") return "N/A";
  // Underscores must go first, because the three patterns after this one look for spaces. A double
  // underscore leaves two spaces, of which the pattern takes one, so a single space remains on
  // either side of the sign.
  std::string text = replaceAll(enumString, "_", " ");
  text = replaceAll(text, " x ", ":");
  text = replaceAll(text, " y ", "-");
  text = replaceAll(text, " z ", "+");
  // The comparison uses the untouched input, since text has already been rewritten. This one name
  // ends in a separator and gets a number appended: with CurrentLevelNo 12 the result is "Auto
  // Popup : Cleared Level 11". Without player data the level counts as 1, so the number is 0.
  if (enumString == "Auto_Popup__x__Cleared_Level_") {
    auto* player = PlayerDataManager::InstanceOrNull();
    text += std::to_string((player ? player->CurrentLevelNo : 1) - 1);
  }
  return text;
}

// Zero and negative ids mean that no level is involved, which is why callers outside a level can
// pass -1.
std::string AppEventManager::GetLevelPlayType(int gid) { return gid <= 0 ? "N/A" : "Normal"; }

// Gives the same answer as GetLevelPlayType, and SendAppEventCoinConsumed fills its play type
// through it.
std::string AppEventManager::GetLevelPlayTypeWithoutMapDataMain(int gid) { return GetLevelPlayType(gid); }

// Maps the index of a local notification to its log id. An index that falls in none of the cases
// or ranges, such as 5 or 150, gives an empty string.
std::string AppEventManager::GetLocalNotiPushID(int index) {
  switch (index) {
    // For 1 to 4 the day in the name is one less than the index, so 1 is D00 and 4 is D03. The
    // later range from 104 carries on with D04.
    case 1:
      return "RETENTION_D00";
    case 2:
      return "RETENTION_D01";
    case 3:
      return "RETENTION_D02";
    case 4:
      return "RETENTION_D03";
    case 6:
      return "LIFE_RESTORED_1";
    case 7:
      return "LIFE_LEFT_INBOX";
    case 8:
      return "LIFE_RESTORED_FULL";
    default:
      break;
  }
  // The day is the index minus 100, padded to two digits: 107 gives "RETENTION_D07" and 128 gives
  // "RETENTION_D28". The longest result has 13 characters, so the buffer has room for it and the
  // terminator.
  if (index >= 104 && index <= 128) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "RETENTION_D%02d", index - 100);
    return buf;
  }
  // From here on a whole block of a hundred indexes shares one id, so the log does not tell
  // notifications of the same block apart.
  if (index >= 200 && index <= 299) return "ENGAGEMENT_LUNCH_TIME";
  if (index >= 300 && index <= 399) return "ENGAGEMENT_DINNER_TIME";
  if (index >= 400 && index <= 499) return "ENGAGEMENT_BED_TIME";
  return "";
}

// The position in the table is the numeric value of the enum, so a new enumerator needs its name
// at the same place. An enumerator beyond the end of the table is logged as a number. The texts
// themselves reach the log after GetLogTypeString, so changing one starts a new value there.
std::string AppEventManager::NameOf(PurchaseTypeOfPopup v) {
  static const char* const names[] = {"Regual_Coin_Store",
                                      "Starter_Pack_Popup",
                                      "Cohort_Sale_Popup__x__2nd_Purchase",
                                      "Unlimited_Life_Pack",
                                      "Buyback_Pack",
                                      "Ingame_Item_Pack",
                                      "Push__x__1_More_Expensive_Proposal",
                                      "Push__x__1_More_Ingame_Item_Pack",
                                      "Push__x__1_Regular_Coin_Store",
                                      "Double_Coin_Store",
                                      "Step_Double_Coin_Store",
                                      "BoosterPackBomb",
                                      "BoosterPackHammer",
                                      "BoosterPackHBomb",
                                      "BoosterPackVBomb",
                                      "BoosterPackBomb2",
                                      "PeriodEventChristmasPack",
                                      "Others"};
  return nameAt(names, static_cast<int>(v));
}

// The callers here pass the result through GetLogTypeString, so "First_Launch" is logged as "First
// Launch".
std::string AppEventManager::NameOf(SessionStartedAs v) {
  static const char* const names[] = {"Resumed", "Relaunched", "First_Launch"};
  return nameAt(names, static_cast<int>(v));
}

// SendAppEventPopupLevelCleared does not use this table; it has its own texts and logs Close as
// "X".
std::string AppEventManager::NameOf(StageClearPopupClosedAction v) {
  static const char* const names[] = {"None", "Next", "Invite", "Close"};
  return nameAt(names, static_cast<int>(v));
}

// Callers put these names into the map as they are, so their underscores are kept, unlike those of
// the popup and reward names.
std::string AppEventManager::NameOf(GetPermissionAccessedBy v) {
  static const char* const names[] = {"AcceptDialog",         "AutomaticPopup",        "InvitePopup", "LeaderBoard_GameStart",
                                      "LeaderBoard_GameEnd",  "LeaderBoard_LobbyIcon", "GetHelp",     "AskForLives",
                                      "MessageCenter",        "ETC"};
  return nameAt(names, static_cast<int>(v));
}

// Used without GetLogTypeString, so "Response_Confirm" keeps its underscore in the map.
std::string AppEventManager::NameOf(GetPermissionActionType v) {
  static const char* const names[] = {"Impression", "Response_Confirm", "Response_Later"};
  return nameAt(names, static_cast<int>(v));
}

// Names the source of a reward, by enum position like the other tables. Callers send the result
// through GetLogTypeString, which turns "Timed_Replenish__x__While_Gone" into "Timed Replenish :
// While Gone". Inserting a name in the middle shifts the ones after it, so the enum has to change
// in step.
std::string AppEventManager::NameOf(ItemEarnedBy v) {
  static const char* const names[] = {"Initial_Coin_for_New_Player",
                                      "Timed_Replenish__x__While_Gone",
                                      "Timed_Replenish__x__While_Playing",
                                      "Free_Replenish__x__First_Time_No_More_Lives",
                                      "Free_Lives_for_New_Player",
                                      "Free_Replenish",
                                      "Initial_Water_for_New_Player",
                                      "Initial_Items_When_Unlocked",
                                      "Initial_Star_Candy_for_New_Player",
                                      "Level_Clear_Reward",
                                      "Viral_Alien",
                                      "Daily_Bonus_Level_Reward",
                                      "Purchased_with_Real_Money",
                                      "Purchased_with_Coins",
                                      "Bonus_Level_Reward",
                                      "Daily_Bonus",
                                      "Daily_Bonus_Double_Watch_AD",
                                      "Event_Reward",
                                      "CS_Reward",
                                      "Fanpange_Reward",
                                      "Welcome_Back_Bonus",
                                      "Become_a_Hero_Reward",
                                      "Facebook_Login_Reward",
                                      "Daily_Spin_Bonus",
                                      "AD_Watching_Reward",
                                      "Package_Product",
                                      "Fast_Level_Achievement_Reward",
                                      "Friends_Help",
                                      "Hard_Level_Reward",
                                      "Metagame__x__Tree_Reward",
                                      "Rating_Reward",
                                      "OneCoin",
                                      "Step_Spin_Bonus",
                                      "Reward_Life_Message",
                                      "Guest_Bonus",
                                      "Random_Box",
                                      "League",
                                      "Second_Level_Clear_Reward",
                                      "Quest_Reward",
                                      "Quest_All_Clear_Reward",
                                      "Step_Spin_Tutorial",
                                      "Other_Reward",
                                      "Redpacket_Sign",
                                      "Tapjoy",
                                      "TapResearch"};
  return nameAt(names, static_cast<int>(v));
}

// The common way out for builders that need no list of their own. It takes params by value, so the
// additions made here do not show up in the caller's map. The gid matters only for the level
// entries, and callers without a level pass false and -1.
void AppEventManager::SendPlain(const std::string& name, std::optional<float> value, ParamMap params, bool withLevel,
                                int gid) {
  // Built once, on the first call, and shared by the later ones; the static lifetime also keeps
  // the pointer passed below valid.
  static const std::vector<P> common = {P::PLAYER_UID, P::PLATFORM, P::TIME_STAMP_DAY, P::TIME_STAMP_TIME_IN_A_DAY,
                                        P::PLAYER_LEVEL_HIGHEST_PLAYABLE};
  // A null level list leaves out stage, level, game mode and play type altogether, instead of
  // sending them with placeholder values.
  CP::SetCommonParamList(params, &common, withLevel ? &kLevelOfGid : nullptr, gid);
  SendAppEvent(name, value, params);
}

// ---- builders with effects or conditions

void AppEventManager::SendAppEventPopupLevelCleared() {
  auto action = m_TempBox.stageClearedPopupClosedAction;
  // None means that no closing action was recorded, and then no event is sent.
  if (action == StageClearPopupClosedAction::None) return;
  ParamMap params;
  // Next and Invite have their own texts, and whatever else remains, such as Close, is logged as
  // "X".
  const char* text = action == StageClearPopupClosedAction::Next     ? "Next"
                     : action == StageClearPopupClosedAction::Invite ? "Invite"
                                                                     : "X";
  params["PLAYER_ACTION"] = std::string(text);
  params["PREVIOUSLY_PLAYED_COUNT"] = m_TempBox.prevGamePlayCount;
  SendAppEvent("POPUP_LEVEL_CLEARED", 0.0f, params);
}

void AppEventManager::SendAppEventCreateSpecialBlock(int gid, bool isClearStage) {
  ParamMap params;
  static const std::vector<P> list = {P::BUFFS_APPLIED, P::PLAYER_UID, P::TIME_STAMP_DAY, P::TIME_STAMP_TIME_IN_A_DAY};
  static const std::vector<G> gidList = {G::STAGE_NUMBER, G::LEVEL_NUMBER, G::LEVEL_PLAY_TYPE, G::LEVEL_GAME_MODE,
                                         G::IS_THIS_LEVEL_EVER_CLEARED};
  CP::SetCommonParamList(params, &list, &gidList, gid);
  params["DID_CLEAR"] = CP::GetYesOrNo(isClearStage);
  params["NUMBER_OF_ITEMS_USED"] = m_TempBox.NumOfItemsAlreadyUsedInLevel;
  // The map is built and named no event.
}

// Reports the unmatched moves of a finished level in one event. Both the count and the number of
// moves used are read from m_TempBox, so call this before those are reset for another level.
void AppEventManager::SendAppEventMISCUnMatchedMove(GameFailResultReason resultReason, int gid) {
  const int count = m_TempBox.GameUnMatchedMoveBlockCount;
  // A level without unmatched moves sends nothing, so the log has no entries with a count of 0.
  if (count <= 0) return;
  ParamMap params;
  params["HOW_MANY_TIMES"] = count;
  // Only the quit button and a clear are told apart; each other reason is logged as "Failed".
  params["FINISHED_LEVEL_AS"] = std::string(resultReason == GameFailResultReason::UserManualQuitButton ? "Dropped"
                                            : resultReason == GameFailResultReason::Clear              ? "Cleared"
                                                                                                       : "Failed");
  static const std::vector<P> list = {P::PLAYER_UID,
                                      P::PLAYER_DAYS_SINCE_INSTALL,
                                      P::PLAYER_LEVEL_HIGHEST_PLAYABLE,
                                      P::PLAYER_STAGE_HIGHEST_PLAYABLE,
                                      P::PLAYER_DAYS_SINCE_LAST_LOGIN,
                                      P::PLAYER_TOTAL_SPENT_IN_DOLLAR,
                                      P::PLAYER_TOTAL_PURCHASE_COUNT};
  static const std::vector<G> gidList = {G::STAGE_NUMBER, G::LEVEL_NUMBER};
  CP::SetCommonParamList(params, &list, &gidList, gid);
  params["USED_HOW_MANY_MOVES"] = m_TempBox.UsedMoveCount;
  SendAppEvent("MISC_PERFORM_UNMATCHED_MOVE_M", static_cast<float>(count), params);
}

// Marks the first failure and reports it. The method does not test the flag itself, so the caller
// must check IsFirstLevelFail first, or the event goes out again.
void AppEventManager::SendAppEventFirstTimeLevelFailed(int gid) {
  if (auto* p = prefs()) {
    p->setInt("FirstLevelFail", 1);
    // Saved before the event is sent, so that start() finds the 1 at the next launch and sets
    // IsFirstLevelFail from it.
    p->save();
  }
  // Set outside the store check, so the flag holds for the running program even when nothing could
  // be stored.
  m_TempBox.IsFirstLevelFail = true;
  ParamMap params;
  static const std::vector<P> list = {P::PLAYER_LOGGED_IN_AS,        P::PLAYER_DAYS_SINCE_INSTALL,
                                      P::PLAYER_DAYS_SINCE_LAST_LOGIN, P::PLAYER_LEVEL_HIGHEST_PLAYABLE,
                                      P::DID_PLAYER_EVER_PAY,          P::IS_FIRST_SESSION,
                                      P::SESSION_TIME_IN_SECONDS,      P::SESSION_COUNT_PLAY};
  static const std::vector<G> gidList = {G::LEVEL_NUMBER, G::STAGE_NUMBER};
  CP::SetCommonParamList(params, &list, &gidList, gid);
  SendAppEvent("FIRST_TIME_LEVEL_FAILED_M", static_cast<float>(gid), params);
}

// Reports the time since the previous call, so calls form a chain in which one interval ends where
// the next begins. The caller names the scene in which the interval was spent.
void AppEventManager::SendAppEventTimeSpent(SceneType sceneTypeWhere, int gid) {
  const DateTime now = DateTime::Now();
  const auto seconds = static_cast<int64_t>(now.SecondsSince(m_TempBox.dateTimeSpendStart));
  // The clock restarts before the range check. Otherwise a rejected interval would be carried into
  // the next one and could push that out of range as well.
  m_TempBox.dateTimeSpendStart = now;
  // Intervals from 0 to 599 seconds are sent. After 45 seconds the event carries 45; after 900
  // seconds nothing is sent and measuring starts anew. The negative test covers a device clock
  // that was set back.
  if (seconds < 0 || seconds > 599) return;
  ParamMap params;
  params["TIME_SPENT_IN_SECOND"] = static_cast<int>(seconds);
  params["WHERE"] = CP::GetWhereSceneType(sceneTypeWhere);
  static const std::vector<P> list = {P::ORIENTATION,
                                      P::PLAYER_UID,
                                      P::DID_PLAYER_EVER_PAY,
                                      P::PLAYER_DAYS_SINCE_INSTALL,
                                      P::PLAYER_DAYS_SINCE_LAST_PURCHASE,
                                      P::PLAYER_DAYS_SINCE_LAST_LOGIN,
                                      P::PLATFORM};
  static const std::vector<G> gidList = {G::STAGE_NUMBER, G::LEVEL_NUMBER, G::LEVEL_PLAY_TYPE};
  CP::SetCommonParamList(params, &list, &gidList, gid);
  auto* player = PlayerDataManager::InstanceOrNull();
  // Music or sound effects alone are enough for YES. Missing player data also gives YES, and the
  // null test comes first so that the pointer is not read in that case.
  params["IS_SOUND_ON"] = CP::GetYesOrNo(!player || player->IsOnSoundBGM || player->IsOnSoundEffect);
  SendAppEvent("TIME_SPENT_M_2", static_cast<float>(seconds), params);
}

// Reports coins that were spent and adds them to the running total in m_TempBox. Balances before
// and after come from the caller and are logged as given, without being compared with usedCoin.
// Calling this twice for one purchase would count the coins twice.
void AppEventManager::SendAppEventCoinConsumed(int usedCoin, int gid, int userCoinBefore, int userCoinAfter,
                                               CoinCategory byWhere, const std::string& specificType, int iid) {
  m_TempBox.TotalSpentCoin += usedCoin;
  ParamMap params;
  static const std::vector<P> list = {P::PLAYER_UID, P::TIME_STAMP_DAY, P::TIME_STAMP_TIME_IN_A_DAY,
                                      P::PLAYER_TOTAL_SPENT_IN_DOLLAR, P::PLAYER_TOTAL_PURCHASE_COUNT,
                                      P::PLAYER_LIFE_REMAINS, P::WHERE, P::SESSION_TIME_IN_SECONDS,
                                      P::SESSION_COUNT_PLAY, P::SESSION_COUNT_CLEAR, P::SESSION_COUNT_FAIL};
  static const std::vector<G> gidList = {G::STAGE_NUMBER, G::LEVEL_NUMBER, G::IS_THIS_LEVEL_EVER_CLEARED};
  CP::SetCommonParamList(params, &list, &gidList, gid);
  params["PLAYER_COIN_BALANCE_BEFORE_EVENT"] = userCoinBefore;
  params["PLAYER_COIN_BALANCE_AFTER_EVENT"] = userCoinAfter;
  params["CATEGORY"] = CP::GetCoinCategroyString(byWhere);
  // Joins the type text and the item id in one entry: "Hammer" with id 7 becomes "Hammer (7)".
  params["SPECIFIC_TYPE"] = specificType + " (" + std::to_string(iid) + ")";
  params["HOW_MANY_COINS"] = usedCoin;
  // Set by hand because the level list above does not contain the play type. A gid of 0 or less
  // gives "N/A".
  params["LEVEL_PLAY_TYPE"] = GetLevelPlayTypeWithoutMapDataMain(gid);
  SendAppEvent("COIN_CONSUMED_M", static_cast<float>(usedCoin), params);
}

// Reports an item used during a level and updates the item history in m_TempBox. The event must
// describe the state before this use, so the history is read first and advanced afterwards;
// swapping these steps would make an item count itself.
void AppEventManager::SendAppEventInGameItemUsed(int gid, int price, int prevNumOfItem, int itemType,
                                                 int givenMoveCount, int remainMoveCount,
                                                 const std::vector<int>& countOfEachTargetRemainCount) {
  AppEventTempBox& box = m_TempBox;
  box.TotalSpendInGameItemsCount += 1;
  ParamMap params;
  params["ITEM_TYPE"] = CP::GetBoosterName(static_cast<Booster::BoosterType>(itemType));
  params["ITEM_PRICE_IN_COIN"] = price;
  CP::SetParamIncGID(params, G::LEVEL_NUMBER, gid);
  CP::SetParamIncGID(params, G::STAGE_NUMBER, gid);
  CP::SetParam(params, P::DYNAMIC_BALANCING);
  CP::SetParamIncGID(params, G::LEVEL_PLAY_TYPE, gid);
  CP::SetParamIncGID(params, G::LEVEL_GAME_MODE, gid);
  params["NUMBER_OF_THIS_ITEM_IN_STOCK"] = prevNumOfItem;
  // Logged before the increment, so the first item used in a level reports 0 and the third reports
  // 2, provided the counter was 0 when the level began.
  params["NUMBER_OF_ITEMS_ALREADY_USED"] = box.NumOfItemsAlreadyUsedInLevel;
  box.NumOfItemsAlreadyUsedInLevel += 1;
  // Still the type of the previous item, because the field is overwritten only after the event has
  // been sent.
  params["ITEM_TYPE_USED_RIGHT_BEFORE"] = CP::GetBoosterName(box.itemTypeUsedRightBefore);
  params["LEVEL_OBJECTIVE_LEFT"] = sum(countOfEachTargetRemainCount);
  params["NUMBER_OF_MOVES_GIVEN"] = givenMoveCount;
  params["NUMBER_OF_MOVES_LEFT"] = remainMoveCount;
  static const std::vector<P> list = {P::PLAYER_LIFE_REMAINS, P::BUFFS_APPLIED, P::PLAYER_UID, P::TIME_STAMP_DAY,
                                      P::TIME_STAMP_TIME_IN_A_DAY};
  // The level list is null because the stage, level, play type and game mode were already set one
  // by one above.
  CP::SetCommonParamList(params, &list, nullptr, gid);
  SendAppEvent("ITEM_INGAME_USED_M", static_cast<float>(price), params);
  // Remembers this item for the next call. If it moved above the entries, the event would name the
  // current item as its own predecessor.
  box.itemTypeUsedRightBefore = static_cast<Booster::BoosterType>(itemType);
}

namespace {
// The funnel events share their parameters.
AppEventManager::ParamMap funnelParams(AppEventManager::PurchaseTypeOfPopup popupType, int balance, bool withTimes) {
  AppEventManager::ParamMap params;
  // Not static, unlike the lists of the builders, because its last entries depend on withTimes.
  std::vector<P> list = {P::WHERE,
                         P::NEEDED_COINS_FOR_WHAT,
                         P::PLAYER_UID,
                         P::PLATFORM,
                         P::PLAYER_LIFE_REMAINS,
                         P::PLAYER_DAYS_SINCE_INSTALL,
                         P::PLAYER_DAYS_SINCE_LAST_PURCHASE,
                         P::PLAYER_LEVEL_HIGHEST_PLAYABLE,
                         P::PLAYER_STAGE_HIGHEST_PLAYABLE};
  // The shown popup is stamped with day and time of day; the later steps carry the seconds since
  // the session began instead.
  if (withTimes) {
    list.push_back(P::TIME_STAMP_DAY);
    list.push_back(P::TIME_STAMP_TIME_IN_A_DAY);
  } else {
    list.push_back(P::SESSION_TIME_IN_SECONDS);
  }
  CP::SetCommonParamList(params, &list, nullptr, -1);
  params["TYPE_OF_POPUP"] = AppEventManager::GetLogTypeString(AppEventManager::NameOf(popupType));
  params["PLAYER_COIN_BALANCE_BEFORE_EVENT"] = balance;
  return params;
}
}  // namespace

// The first step of the funnel. It starts the step clock in m_TempBox and sends no position or
// price, since the player has not chosen anything from the list yet.
void AppEventManager::SendAppEventPurchaseFunnelPopupShown(PurchaseTypeOfPopup popupType) {
  m_TempBox.PurchaseFunnelStepElapsedTime = DateTime::Now();
  SendAppEvent("PURCHASE_FUNNEL_POPUP_SHOWN_M_1", std::nullopt, funnelParams(popupType, playerCoins(), true));
}

namespace {
// A funnel step the player reached: the shared parameters, where in the list and for what price.
void sendFunnelStep(AppEventManager& events, const char* name, AppEventManager::PurchaseTypeOfPopup popupType,
                    int balance, int listIndexByPosition, float priceDollar, int popupOpenDurationTimeSec) {
  // Restarts the step clock for whoever reads it next. The elapsed seconds logged below are the
  // caller's argument and are not derived from this field.
  AppEventManager::m_TempBox.PurchaseFunnelStepElapsedTime = DateTime::Now();
  AppEventManager::ParamMap params = funnelParams(popupType, balance, false);
  params["POSITION_IN_THE_LIST"] = listIndexByPosition;
  params["PRICE_IN_DOLLAR"] = priceDollar;
  params["TIME_ELAPSED_SINCE_LAST_STEP_IN_SEC"] = popupOpenDurationTimeSec;
  events.SendAppEvent(name, std::nullopt, params);
}
}  // namespace

void AppEventManager::SendAppEventPurchaseFunnelButtonClicked(PurchaseTypeOfPopup popupType, int listIndexByPosition,
                                                              float priceDollar, int popupOpenDurationTimeSec) {
  // Nothing has been bought at this point, so the live balance is also the balance before the
  // event.
  sendFunnelStep(*this, "PURCHASE_FUNNEL_BUTTON_CLICKED_M_1", popupType, playerCoins(), listIndexByPosition,
                 priceDollar, popupOpenDurationTimeSec);
}

void AppEventManager::SendAppEventPurchaseFunnelCanceled(PurchaseTypeOfPopup popupType, int listIndexByPosition,
                                                         float priceDollar, int popupOpenDurationTimeSec) {
  sendFunnelStep(*this, "PURCHASE_FUNNEL_CANCELED_M_1", popupType, playerCoins(), listIndexByPosition, priceDollar,
                 popupOpenDurationTimeSec);
}

void AppEventManager::SendAppEventPurchaseFunnelConfirmed(PurchaseTypeOfPopup popupType, int userCoinBefore,
                                                          int listIndexByPosition, float priceDollar,
                                                          int popupOpenDurationTimeSec) {
  // Takes the balance from the caller, because the live one may already include the coins that
  // were just bought.
  sendFunnelStep(*this, "PURCHASE_FUNNEL_CONFIRMED_M_1", popupType, userCoinBefore, listIndexByPosition, priceDollar,
                 popupOpenDurationTimeSec);
}

// Reports that the player opened a remote notification. The session kind is read from
// m_TempBox.remotePushAs, which has to be set before the call, as it also decides which entries
// are added.
void AppEventManager::SendAppEventPushRemoteNoti(const std::string& pushId, const std::string& title,
                                                 const std::string& message,
                                                 const std::map<std::string, std::string>& dict) {
  ParamMap params;
  // An empty id is logged as "N/A", so the entry is present in each event of this kind.
  params["PUSH_ID"] = pushId.empty() ? std::string("N/A") : pushId;
  params["PUSH_TITLE"] = title;
  params["PUSH_MESSAGE"] = message;
  for (const auto& [k, v] : dict) {
    std::string upper = k;
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which a plain char can hold for bytes outside ASCII. A key "campaign" ends up as
    // PUSH_JSON_PARAM_CAMPAIGN. Keys that differ only in case therefore land on the same entry.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    params["PUSH_JSON_PARAM_" + upper] = v;
  }
  params["SESSION_STARTED_AS"] = GetLogTypeString(NameOf(m_TempBox.remotePushAs));
  // The level, payment and account entries are added only for a resumed session. After a relaunch
  // or a first launch the event goes out without them.
  if (m_TempBox.remotePushAs == SessionStartedAs::Resumed) {
    static const std::vector<P> resumed = {P::PLAYER_LEVEL_HIGHEST_PLAYABLE, P::PLAYER_STAGE_HIGHEST_PLAYABLE,
                                           P::DID_PLAYER_EVER_PAY,           P::PLAYER_TOTAL_SPENT_IN_DOLLAR,
                                           P::PLAYER_TOTAL_PURCHASE_COUNT,   P::PLAYER_UID,
                                           P::PLAYER_LOGGED_IN_AS,           P::PLAYER_DAYS_SINCE_LAST_PURCHASE};
    CP::SetCommonParamList(params, &resumed, nullptr, -1);
  }
  static const std::vector<P> always = {P::PLAYER_DAYS_SINCE_INSTALL, P::TIME_STAMP_DAY, P::TIME_STAMP_TIME_IN_A_DAY,
                                        P::PLATFORM, P::PLAYER_HOURS_SINCE_LAST_SESSION_END,
                                        P::PLAYER_DAYS_SINCE_LAST_SESSION_END};
  CP::SetCommonParamList(params, &always, nullptr, -1);
  SendAppEvent("PUSH_NOTI_GLOBAL_OPENED_M", std::nullopt, params);
}

void AppEventManager::SendAppEventGetPermissionFriendList(GetPermissionActionType actionType) {
  ParamMap params;
  params["ACTION_TYPE"] = NameOf(actionType);
  params["ACCESSED_BY"] = NameOf(m_TempBox.permissionAccessedBy);
  static const std::vector<P> list = {P::PLAYER_LEVEL_HIGHEST_PLAYABLE, P::PLAYER_STAGE_HIGHEST_PLAYABLE,
                                      P::DID_PLAYER_EVER_PAY,           P::PLAYER_DAYS_SINCE_INSTALL,
                                      P::TIME_STAMP_DAY,                P::TIME_STAMP_TIME_IN_A_DAY,
                                      P::PLAYER_UID,                    P::SESSION_TIME_IN_SECONDS};
  CP::SetCommonParamList(params, &list, nullptr, -1);
  // The map is built and named no event.
}

// Marks the first time the player ran out of lives and reports it. As with the first failed level,
// the flag is stored and set but not tested, so the caller must check IsFirstLifeZero beforehand.
void AppEventManager::SendAppEventFirstTimeNoMoreLives(int gid) {
  if (auto* p = prefs()) {
    p->setInt("FirstLifeZero", 1);
    // Saving here lets start() restore the flag at the next launch; the assignment below covers
    // the current run, with or without a store.
    p->save();
  }
  m_TempBox.IsFirstLifeZero = true;
  ParamMap params;
  static const std::vector<P> list = {P::PLAYER_UID,           P::PLAYER_LOGGED_IN_AS,          P::DID_PLAYER_EVER_PAY,
                                      P::PLAYER_DAYS_SINCE_INSTALL, P::PLAYER_DAYS_SINCE_LAST_LOGIN,
                                      P::PLAYER_LEVEL_HIGHEST_PLAYABLE, P::PLAYER_STAGE_HIGHEST_PLAYABLE,
                                      P::IS_FIRST_SESSION,     P::SESSION_TIME_IN_SECONDS,      P::SESSION_COUNT_PLAY,
                                      P::SESSION_COUNT_CLEAR,  P::SESSION_COUNT_FAIL};
  // These are the last-played variants of stage and level, so gid should be the level the player
  // played last.
  static const std::vector<G> gidList = {G::LEVEL_NUMBER_LAST_PLAYED, G::STAGE_NUMBER_LAST_PLAYED};
  CP::SetCommonParamList(params, &list, &gidList, gid);
  params["COUNT_FAIL_STREAK"] = m_TempBox.countFailStreak;
  auto* player = PlayerDataManager::InstanceOrNull();
  // The number sent with the event is the player's current level, or 1 without player data, and
  // not the gid that was passed in.
  SendAppEvent("FIRST_TIME_NO_MORE_LIVES_M", static_cast<float>(player ? player->CurrentLevelNo : 1), params);
}

void AppEventManager::SendAppEventMISCUseIOSShortcutItemMenu(int shortCutIndex) {
  static const char* const names[] = {"Play Now", "Message Center", "Star Ranking"};
  // Shortcut indexes start at 1, so the lookup below subtracts 1: index 2 gives "Message Center".
  // This check keeps the lookup inside the table, and other indexes send nothing.
  if (shortCutIndex < 1 || shortCutIndex > 3) return;
  ParamMap params;
  static const std::vector<P> list = {P::PLAYER_UID,         P::PLAYER_STAGE_HIGHEST_PLAYABLE, P::SESSION_TIME_IN_SECONDS,
                                      P::SESSION_COUNT_PLAY, P::SESSION_COUNT_FAIL,            P::PLAYER_LIFE_REMAINS};
  CP::SetCommonParamList(params, &list, nullptr, -1);
  params["SHORT_CUT_MENU_NAME"] = std::string(names[shortCutIndex - 1]);
  SendAppEvent("MISC_IOS_SHORTCUT_MENU_START_M", std::nullopt, params);
}

// Called when the update popup is answered. It clears the open mark in m_TempBox whichever button
// was pressed, and reads forceUpdate from the same place.
void AppEventManager::SendAppEventMISCUpdatePopup(bool didPushUpdateButton) {
  m_TempBox.isOpenedUpdatePopup = false;
  ParamMap params;
  static const std::vector<P> list = {P::PLAYER_LOGGED_IN_AS, P::TIME_STAMP_DAY, P::TIME_STAMP_TIME_IN_A_DAY,
                                      P::PLATFORM};
  CP::SetCommonParamList(params, &list, nullptr, -1);
  params["IS_FORCED_UPDATE"] = CP::GetYesOrNo(m_TempBox.forceUpdate);
  params["DID_PUSH_UPDATE_BUTTON"] = CP::GetYesOrNo(didPushUpdateButton);
  // The choice is sent a second time as a number, 1 for update and 0 otherwise, so an average over
  // the events gives the share of players who pressed the button.
  SendAppEvent("MISC_UPDATE_POPUP_M", didPushUpdateButton ? 1.0f : 0.0f, params);
}

// ---- builders without effects, called by the game

void AppEventManager::SendAppEventDailyPlayerStatus() { SendPlain("DAILY_PLAYER_STATUS_M_2", std::nullopt, {}, false, -1); }

// The session kind arrives as an integer and is cast to the enum. NameOf checks the range, so an
// unknown kind such as 7 is logged as "7" and does not read past the table.
void AppEventManager::SendAppEventPlayerSessionStart(int durationHour, int sessionStartedAs) {
  ParamMap params;
  params["HOURS_SINCE_LAST_SESSION"] = durationHour;
  params["SESSION_STARTED_AS"] = GetLogTypeString(NameOf(static_cast<SessionStartedAs>(sessionStartedAs)));
  SendPlain("PLAYER_SESSION_START_M", std::nullopt, params, false, -1);
}

// The advertising entries are not part of the fixed set of SendPlain, so they are set singly here
// before the common ones are added.
void AppEventManager::SendAppEventPlayerADSource() {
  ParamMap params;
  CP::SetParam(params, P::AD_NETWORK);
  CP::SetParam(params, P::AD_CAMPAIGN_NAME);
  CP::SetParam(params, P::IS_ORGANIC_PRESUMABLY);
  SendPlain("SEGMENT_UA_SOURCE_M", std::nullopt, params, false, -1);
}

// The previous counts, stars and score are logged as passed, so the caller must take them before
// this attempt changes the records.
void AppEventManager::SendAppEventLevelStart(int gid, int prevPlayCount, int prevClearCount, int prevFailCount,
                                             int prevStar, int prevHighScore) {
  ParamMap params;
  params["PREVIOUSLY_PLAYED_COUNT"] = prevPlayCount;
  params["PREVIOUSLY_CLEARED_COUNT"] = prevClearCount;
  params["PREVIOUSLY_FAIL_COUNT"] = prevFailCount;
  params["PREVIOUS_STAR"] = prevStar;
  params["PREVIOUS_HIGH_SCORE"] = prevHighScore;
  SendPlain("LEVEL_STARTED_M", std::nullopt, params, true, gid);
}

// Carries the score as an entry only and sends no number with the event;
// SendAppEventLevelClearScore sends the same entries with the score as that number.
void AppEventManager::SendAppEventLevelClear(int gid, int getStarCount, int getScore, int remainMoveCount) {
  ParamMap params;
  params["STAR"] = getStarCount;
  params["SCORE"] = getScore;
  params["MOVES_LEFT"] = remainMoveCount;
  SendPlain("LEVEL_CLEARED_M", std::nullopt, params, true, gid);
}

void AppEventManager::SendAppEventLevelClearScore(int gid, int getStarCount, int getScore, int remainMoveCount) {
  ParamMap params;
  params["STAR"] = getStarCount;
  params["SCORE"] = getScore;
  params["MOVES_LEFT"] = remainMoveCount;
  // The score is converted to float for the event's number. A float holds whole numbers exactly up
  // to 16,777,216, and the SCORE entry keeps the exact integer beyond that.
  SendPlain("LEVEL_CLEAR_SCORE_M", static_cast<float>(getScore), params, true, gid);
}

// Besides the result, the event tells how far the player was from the goal. With targets {3, 0, 5}
// left and a stored total of 20, it reports 8 of 20.
void AppEventManager::SendAppEventLevelFail(int gid, int getStarCount, int getScore, int remainMoveCount,
                                            const std::vector<int>& countOfEachTargetRemainCount) {
  ParamMap params;
  params["STAR"] = getStarCount;
  params["SCORE"] = getScore;
  params["MOVES_LEFT"] = remainMoveCount;
  params["LEVEL_OBJECTIVE_LEFT"] = sum(countOfEachTargetRemainCount);
  // Read from m_TempBox, so the total must have been stored for this level before the failure is
  // reported.
  params["LEVEL_OBJECTIVE_TOTAL"] = m_TempBox.totalCollectCount;
  SendPlain("LEVEL_FAILED_M", std::nullopt, params, true, gid);
}

void AppEventManager::SendAppEventLevelResetWithoutUsingMove(int gid) {
  SendPlain("LEVEL_RESET_WITHOUT_USING_MOVE_M", std::nullopt, {}, true, gid);
}

// Sends the shuffle count both as an entry and as the event's number. A count of 0 is sent as
// well, so leaving out levels without a shuffle is up to the caller.
void AppEventManager::SendAppEventShuffleOccurred(int gid, bool isClearStage, int shuffleCount) {
  ParamMap params;
  params["DID_CLEAR"] = CP::GetYesOrNo(isClearStage);
  params["SHUFFLE_COUNT"] = shuffleCount;
  SendPlain("MISC_SHUFFLE_OCCURRED_M", static_cast<float>(shuffleCount), params, true, gid);
}

// Reports extra moves bought with coins. In contrast to SendAppEventCoinConsumed, it leaves the
// spent total in m_TempBox alone, so that total does not grow through this call.
void AppEventManager::SendAppEventMovePackPurchased(int type, int gid, int movePackPriceCoin, int continueCount,
                                                    int userCoinBefore, int userCoinAfter,
                                                    const std::vector<int>& countOfEachTargetRemainCount) {
  ParamMap params;
  params["ITEM_TYPE"] = CP::GetBoosterName(static_cast<Booster::BoosterType>(type));
  params["ITEM_PRICE_IN_COIN"] = movePackPriceCoin;
  params["CONTINUE_COUNT"] = continueCount;
  params["PLAYER_COIN_BALANCE_BEFORE_EVENT"] = userCoinBefore;
  params["PLAYER_COIN_BALANCE_AFTER_EVENT"] = userCoinAfter;
  params["LEVEL_OBJECTIVE_LEFT"] = sum(countOfEachTargetRemainCount);
  SendPlain("MOVE_PACK_PURCHASED_M", static_cast<float>(movePackPriceCoin), params, true, gid);
}

// The counterpart of SendAppEventInGameItemUsed for free items. It does not touch the item
// counters or the last item type in m_TempBox, so a free item does not appear as the one used
// right before a later paid item.
void AppEventManager::SendAppEventFreeInGameItemUsed(int gid, int prevNumOfItem, int itemType, int givenMoveCount,
                                                     int remainMoveCount,
                                                     const std::vector<int>& countOfEachTargetRemainCount) {
  ParamMap params;
  params["ITEM_TYPE"] = CP::GetBoosterName(static_cast<Booster::BoosterType>(itemType));
  params["NUMBER_OF_THIS_ITEM_IN_STOCK"] = prevNumOfItem;
  params["NUMBER_OF_MOVES_GIVEN"] = givenMoveCount;
  params["NUMBER_OF_MOVES_LEFT"] = remainMoveCount;
  params["LEVEL_OBJECTIVE_LEFT"] = sum(countOfEachTargetRemainCount);
  SendPlain("FREE_INGAME_ITEM_USED_M", std::nullopt, params, true, gid);
}

// Not tied to a level, so the level entries are left out. The source of the item is logged as
// readable text: "Level_Clear_Reward" becomes "Level Clear Reward".
void AppEventManager::SendAppEventInGameItemEarned(int itemType, ItemEarnedBy earnedBy, int numOfEarnedItem,
                                                   int price, int prevNumOfItem) {
  ParamMap params;
  params["ITEM_TYPE"] = CP::GetBoosterName(static_cast<Booster::BoosterType>(itemType));
  params["EARNED_BY"] = GetLogTypeString(NameOf(earnedBy));
  params["HOW_MANY"] = numOfEarnedItem;
  params["ITEM_PRICE_IN_COIN"] = price;
  params["NUMBER_OF_THIS_ITEM_IN_STOCK"] = prevNumOfItem;
  SendPlain("INGAME_ITEM_EARNED_M", std::nullopt, params, false, -1);
}

void AppEventManager::SendAppEventCoinEarned(int gid, int userCoinBefore, int getCoin, int userCoinAfter,
                                             ItemEarnedBy rewardEarnedBy) {
  ParamMap params;
  params["PLAYER_COIN_BALANCE_BEFORE_EVENT"] = userCoinBefore;
  params["PLAYER_COIN_BALANCE_AFTER_EVENT"] = userCoinAfter;
  params["HOW_MANY_COINS"] = getCoin;
  params["EARNED_BY"] = GetLogTypeString(NameOf(rewardEarnedBy));
  // Coins can be earned inside or outside a level. A gid of 0 or less drops the level entries,
  // whereas a positive one adds them.
  SendPlain("COIN_EARNED_M", static_cast<float>(getCoin), params, gid > 0, gid);
}

void AppEventManager::SendAppEventCoinPurchased(int gid, int userCoinBefore, int getCoin, int listIndexByPosition,
                                                float priceDollar) {
  ParamMap params;
  params["PLAYER_COIN_BALANCE_BEFORE_EVENT"] = userCoinBefore;
  params["HOW_MANY_COINS"] = getCoin;
  params["POSITION_IN_THE_LIST"] = listIndexByPosition;
  params["PRICE_IN_DOLLAR"] = priceDollar;
  // The event's number is the price in dollars, not the number of coins, so a sum over the events
  // is a sum of money.
  SendPlain("COIN_PURCHASED_M", priceDollar, params, gid > 0, gid);
}

// Has the same entries as SendAppEventCoinPurchased under another event name. Both use the price
// as their number, so adding the two events together would count a purchase twice if both are sent
// for it.
void AppEventManager::SendAppEventPurchased(int gid, int userCoinBefore, int getCoin, int listIndexByPosition,
                                            float priceDollar) {
  ParamMap params;
  params["PLAYER_COIN_BALANCE_BEFORE_EVENT"] = userCoinBefore;
  params["HOW_MANY_COINS"] = getCoin;
  params["POSITION_IN_THE_LIST"] = listIndexByPosition;
  params["PRICE_IN_DOLLAR"] = priceDollar;
  SendPlain("PURCHASES_M", priceDollar, params, gid > 0, gid);
}

// Does not check whether an earlier purchase exists; the caller decides that this is the first
// one. The extra entry holds the item id.
void AppEventManager::SendAppEventFirstTimePurchase(int gid, int userCoinBefore, int getCoin, int listIndexByPosition,
                                                    float priceDollar, int iid) {
  ParamMap params;
  params["PLAYER_COIN_BALANCE_BEFORE_EVENT"] = userCoinBefore;
  params["HOW_MANY_COINS"] = getCoin;
  params["POSITION_IN_THE_LIST"] = listIndexByPosition;
  params["PRICE_IN_DOLLAR"] = priceDollar;
  params["PRODUCT_ID"] = iid;
  SendPlain("FIRST_TIME_PURCHASE_M", priceDollar, params, gid > 0, gid);
}

// Sums up a visit to the shop by the furthest step reached. It sends directly, because
// funnelParams already supplies player id, platform and highest level, and it leaves the step
// clock as it is.
void AppEventManager::SendAppEventPurchaseFunnelConversionRate(PurchaseTypeOfPopup popupType, PurchaseReachedStep step,
                                                               int userCoinBefore, int listIndexByPosition,
                                                               float priceDollar, int popupOpenDurationTimeSec) {
  ParamMap params = funnelParams(popupType, userCoinBefore, false);
  // Logged as the number of the enumerator, so reordering the enum would change the meaning of
  // values already in the log.
  params["REACHED_STEP"] = static_cast<int>(step);
  params["POSITION_IN_THE_LIST"] = listIndexByPosition;
  params["PRICE_IN_DOLLAR"] = priceDollar;
  params["POPUP_OPEN_DURATION_IN_SEC"] = popupOpenDurationTimeSec;
  SendAppEvent("PURCHASE_FUNNEL_CONVERSION_RATE_M_1", std::nullopt, params);
}

// Reports how far the player got in watching a rewarded ad. Life and coins are the amounts before
// the reward, so the caller must read them before granting it.
void AppEventManager::SendAppEventAdWatchingFunnel(int step, int popupOpenDurationTimeSec, int beforeLife,
                                                   int beforeCoin, AdRewardType adRewardType, int rewardCount,
                                                   AdAccessedBy adAccessedBy) {
  ParamMap params;
  params["REACHED_STEP"] = step;
  params["POPUP_OPEN_DURATION_IN_SEC"] = popupOpenDurationTimeSec;
  params["PLAYER_LIFE_BEFORE_EVENT"] = beforeLife;
  params["PLAYER_COIN_BALANCE_BEFORE_EVENT"] = beforeCoin;
  // Reward type and access point have no name table here and are logged as numbers, which ties the
  // log to the order of both enums.
  params["REWARD_TYPE"] = static_cast<int>(adRewardType);
  params["REWARD_COUNT"] = rewardCount;
  params["ACCESSED_BY"] = static_cast<int>(adAccessedBy);
  SendPlain("REWARD_AD_CONVERSION_RATE_M_7", std::nullopt, params, false, -1);
}

// Has the same entries as the ad funnel event except for the step and the popup duration. Here
// too, the life and coin amounts must be taken before the reward is added.
void AppEventManager::SendAppEventAdCompleted(int beforeLife, int beforeCoin, AdRewardType adRewardType,
                                              int rewardCount, AdAccessedBy adAccessedBy) {
  ParamMap params;
  params["PLAYER_LIFE_BEFORE_EVENT"] = beforeLife;
  params["PLAYER_COIN_BALANCE_BEFORE_EVENT"] = beforeCoin;
  params["REWARD_TYPE"] = static_cast<int>(adRewardType);
  params["REWARD_COUNT"] = rewardCount;
  params["ACCESSED_BY"] = static_cast<int>(adAccessedBy);
  SendPlain("REWARD_AD_WATCHING_COMPLETED_M_7", std::nullopt, params, false, -1);
}

void AppEventManager::SendAppEventShowIntetstitialAD(AdAccessedBy adAccessedBy) {
  ParamMap params;
  params["ACCESSED_BY"] = static_cast<int>(adAccessedBy);
  SendPlain("INTERSTITIAL_AD_WATCHING_M", std::nullopt, params, false, -1);
}

// The item id is cast to ServerItemIndex and logged by name, while the amount is logged separately
// as REWARD_VALUE.
void AppEventManager::SendAppEventDailySpinBonusCollected(bool isAutoPopup, int spinIndex, int iid, int rewardValue) {
  ParamMap params;
  params["IS_AUTO_POPUP"] = CP::GetYesOrNo(isAutoPopup);
  params["SPIN_INDEX"] = spinIndex;
  params["REWARD_TYPE"] = CP::GerServerItemNameForAppEvent(static_cast<ServerItemIndex>(iid));
  params["REWARD_VALUE"] = rewardValue;
  SendPlain("DAILY_SPIN_COLLECTED", std::nullopt, params, false, -1);
}

void AppEventManager::SendAppEventVantorraCrossPromotionConversionRate(bool isClose, const std::string& accessBy) {
  ParamMap params;
  params["IS_CLOSE"] = CP::GetYesOrNo(isClose);
  params["ACCESSED_BY"] = accessBy;
  SendPlain("CROSS_PROMOTION_CONVERSION_RATE_M", std::nullopt, params, false, -1);
}

void AppEventManager::SendAppEventMISCTryToQuitByBackButton() {
  SendPlain("MISC_TRY_TO_QUIT_BY_BACK_BUTTON_M", std::nullopt, {}, false, -1);
}

void AppEventManager::SendAppEventMISCPlayerRespondToQuitPopup(const std::string& respond) {
  ParamMap params;
  params["RESPOND"] = respond;
  SendPlain("MISC_PLAYER_RESPOND_TO_QUIT_POPUP_M", std::nullopt, params, false, -1);
}

// ---- builders nothing calls

void AppEventManager::SendAppEventFreeMovePackPurchased(int gid, int moveCount, int userCoinBefore,
                                                        FreeMovePackPurchasedBy by) {
  ParamMap params;
  params["MOVE_COUNT"] = moveCount;
  params["PLAYER_COIN_BALANCE_BEFORE_EVENT"] = userCoinBefore;
  params["PURCHASED_BY"] = static_cast<int>(by);
  SendPlain("FREE_MOVE_PACK_PURCHASED_M", std::nullopt, params, true, gid);
}

void AppEventManager::SendAppEventLoginWithFacebook() {
  SendPlain("LOGGED_IN_WITH_FACEBOOK_ACCOUNT_M", std::nullopt, {}, false, -1);
}

void AppEventManager::SendAppEventGetPermissionPublish(GetPermissionActionType actionType) {
  ParamMap params;
  params["ACTION_TYPE"] = NameOf(actionType);
  SendPlain("FB_API_POPUP_POSTING_M", std::nullopt, params, false, -1);
}

void AppEventManager::SendAppEventLifeEarned(int getLife, ItemEarnedBy earnedBy) {
  ParamMap params;
  params["HOW_MANY"] = getLife;
  params["EARNED_BY"] = GetLogTypeString(NameOf(earnedBy));
  SendPlain("LIFE_EARNED_M", std::nullopt, params, false, -1);
}

void AppEventManager::SendAppEventLifeConsumed(PlayerAction playerAction, int gid) {
  ParamMap params;
  params["PLAYER_ACTION"] = static_cast<int>(playerAction);
  SendPlain("LIFE_CONSUMED_M", std::nullopt, params, true, gid);
}

// The last played level serves as the gid, so the level entries describe that level and not a
// current one. Whether it was cleared comes from m_TempBox and must have been stored when the
// level ended.
void AppEventManager::SendAppEventLifePurchased(int getLife, int userCoinBefore, int price, int lastPlayedLevel) {
  ParamMap params;
  params["HOW_MANY"] = getLife;
  params["PLAYER_COIN_BALANCE_BEFORE_EVENT"] = userCoinBefore;
  params["ITEM_PRICE_IN_COIN"] = price;
  params["DID_CLEAR_LAST_PLAYED_LEVEL"] = m_TempBox.didClearLastPlayedLevel;
  SendPlain("LIFE_PURCHASED_M", static_cast<float>(price), params, true, lastPlayedLevel);
}

void AppEventManager::SendAppEventLifeNoMoreLives(int lastPlayedLevel) {
  SendPlain("LIFE_NO_MORE_LIVES_M", std::nullopt, {}, true, lastPlayedLevel);
}

// isAll is logged as the integer passed in, while isManualSelect becomes YES or NO, so the two
// entries need different filters in the log.
void AppEventManager::SendAppEventLifeRequestToFriends(int requestCount, int requestAvailableCount, int isAll,
                                                       bool isManualSelect) {
  ParamMap params;
  params["REQUEST_COUNT"] = requestCount;
  params["REQUEST_AVAILABLE_COUNT"] = requestAvailableCount;
  params["IS_ALL"] = isAll;
  params["IS_MANUAL_SELECT"] = CP::GetYesOrNo(isManualSelect);
  SendPlain("LIFE_REQUEST_SENT_M", std::nullopt, params, false, -1);
}

void AppEventManager::SendAppEventLifeSendSent(int sentCount, int sentAvailableCount, int isCheckAll) {
  ParamMap params;
  params["SENT_COUNT"] = sentCount;
  params["SENT_AVAILABLE_COUNT"] = sentAvailableCount;
  params["IS_CHECK_ALL"] = isCheckAll;
  SendPlain("LIFE_SEND_SENT_M", std::nullopt, params, false, -1);
}

void AppEventManager::SendAppEventMISCWorldMapObjectClicked(int episodeNo, const std::string& clickedObjectName) {
  ParamMap params;
  params["EPISODE_NUMBER"] = episodeNo;
  params["OBJECT_NAME"] = clickedObjectName;
  SendPlain("MISC_WORLD_MAP_OBJECT_CLICKED_M", std::nullopt, params, false, -1);
}

void AppEventManager::SendAppEventMISCExceptionDovodesTreeTutorial() {
  SendPlain("MISC_TREE_TUTORIAL_PROBLEM_M", std::nullopt, {}, false, -1);
}

// The item index is logged as a raw number, so a value that has no known name can still be traced.
void AppEventManager::SendAppEventMISCUnexpectedRewardItem(int rewardItemIndex, ItemEarnedBy earnedBy) {
  ParamMap params;
  params["REWARD_ITEM_INDEX"] = rewardItemIndex;
  params["EARNED_BY"] = GetLogTypeString(NameOf(earnedBy));
  SendPlain("MISC_UNEXPECTED_REWARD_M", std::nullopt, params, false, -1);
}

void AppEventManager::SendAppEventMISCOfflinePlayOccured(int playOfflineCount) {
  ParamMap params;
  params["PLAY_OFFLINE_COUNT"] = playOfflineCount;
  SendPlain("MISC_OFFLINE_PLAY_OCCURED_M", std::nullopt, params, false, -1);
}

void AppEventManager::SendAppEventMISCUpdateSlideConversionRate(bool didUpdate, const std::string& storeVersion) {
  ParamMap params;
  params["DID_UPDATE"] = CP::GetYesOrNo(didUpdate);
  params["STORE_VERSION"] = storeVersion;
  SendPlain("MISC_UPDATE_SLIDE_CONVERSION_RATE_M", std::nullopt, params, false, -1);
}

// The index is translated by GetLocalNotiPushID, for example 6 to "LIFE_RESTORED_1". An index
// without an id leaves PUSH_ID empty, whereas the remote variant writes "N/A" in that case.
void AppEventManager::SendAppEventPushNoti(int index, const std::string& message) {
  ParamMap params;
  params["PUSH_ID"] = GetLocalNotiPushID(index);
  params["PUSH_MESSAGE"] = message;
  SendPlain("PUSH_NOTI_LOCAL_OPENED_M", std::nullopt, params, false, -1);
}

// Logs the booster as its index, whereas SendAppEventPreBoosterPurchased puts a text under the
// same key, so the two events need separate handling when they are compared.
void AppEventManager::SendAppEventPreBoosterUsed(int gid, int boosterTypeIndex) {
  ParamMap params;
  params["BOOSTER_TYPE"] = boosterTypeIndex;
  SendPlain("PREBOOSTER_USED", std::nullopt, params, true, gid);
}

void AppEventManager::SendAppEventPreBoosterPurchased(int gid, const std::string& boosterType) {
  ParamMap params;
  params["BOOSTER_TYPE"] = boosterType;
  SendPlain("PREBOOSTER_PURCHASED", std::nullopt, params, true, gid);
}

void AppEventManager::SendAppEventPreBoosterBuyAndStock() {
  SendPlain("PREBOOSTER_BUY_AND_STOCK", std::nullopt, {}, false, -1);
}

void AppEventManager::SendAppEventLevelRatingAnswer(int gid, bool isGood, int getStar) {
  ParamMap params;
  params["IS_GOOD"] = CP::GetYesOrNo(isGood);
  params["STAR"] = getStar;
  SendPlain("LEVEL_RATING_ANSWER_M", std::nullopt, params, true, gid);
}

// Covers players who ignored the question too, with IS_RESPOND telling them apart;
// SendAppEventLevelRatingAnswer carries the verdict itself.
void AppEventManager::SendAppEventLevelRatingConversionRate(int gid, bool isRespond, int getStar) {
  ParamMap params;
  params["IS_RESPOND"] = CP::GetYesOrNo(isRespond);
  params["STAR"] = getStar;
  SendPlain("LEVEL_RATING_CONVERSION_RATE_M", std::nullopt, params, true, gid);
}

void AppEventManager::SendAppEventRandomBoxResult(int howManyBoxesOpened) {
  ParamMap params;
  params["BOXES_OPENED"] = howManyBoxesOpened;
  SendPlain("RANDOMBOX_CONVERSION_M", std::nullopt, params, false, -1);
}

void AppEventManager::SendAppEventRandomBoxClosedByX() { SendPlain("RANDOMBOX_CLOSED_BY_X", std::nullopt, {}, false, -1); }

}  // namespace game
