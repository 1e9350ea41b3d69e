/*
 * Turns typed game happenings into named analytics events: a builder takes plain numbers, strings
 * and enumeration members, gathers them into a parameter map and passes it to an outlet whose body
 * is empty. Enumeration members become log text through NameOf and GetLogTypeString, so their
 * spelling, including the odd __x__, __y__ and __z_ runs, is part of the output format. A
 * parameter value holds an int, a float or a string, so a double or an int64_t, such as a
 * difference from startTimeAfterLogin, has to be cast first. State shared between builders lives
 * in the static scratch record and in the singleton itself.
 */
#pragma once
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/foundation/DateTime.h"
#include "game/foundation/MonoSingleton.h"
#include "game/foundation/SceneType.h"
#include "game/level/GameFailResultReason.h"

namespace game {

// A forward declaration is enough for the static member declared below, which reserves no storage
// here. Code that touches the record's fields, and the file that defines the member, need the full
// type.
class AppEventTempBox;

// The analytics event catalogue. Each builder puts one named event together and hands it to
// SendAppEvent, which delivers nothing: no event leaves the device. What callers can observe are
// the scratch record m_TempBox, the first-time preference marks and the counters loaded at start.
class AppEventManager : public MonoSingleton<AppEventManager> {
 public:
  using ParamValue = std::variant<int, float, std::string>;
  using ParamMap = std::map<std::string, ParamValue>;

  // Shared by the advertisement funnel, completion and interstitial builders. The values are
  // explicit, so inserting a member renumbers nothing, but two members given the same number would
  // still compile and become indistinguishable.
  enum class AdAccessedBy {
    Life_Icon_from_Lobby = 0,
    No_more_life_Popup = 1,
    No_more_life_Automatic_Popup = 2,
    BounsLevelBall_from_Lobby = 3,
    BounsLevelBall_Automatic_Popup = 4,
    Levelball_from_Lobby = 5,
    GameStart_Automatic_Popup = 6,
    Coin_Store_Popup = 7,
    Coin_Store_Automatic_Popup = 8,
    Coin_ADReward_Popup = 9,
    AD_Booster_Icon_from_Ingame = 10,
    AD_Package_Popup = 11,
    AlienMessage = 12,
    OneCoin_RewardAD_Retry_popup = 13,
    AD_Help_Popup = 14,
    Level_Result_Popup = 15,
    LevelReward_Popup = 16,
    Guest_GameStartPopup_RankingUI = 17,
    LifeMessage = 18,
    StepSpinPopup = 19,
    StepSpinTutorialPopup = 20,
    Level_Clear_Click_Next_Button = 21,
    Etc = 22,
  };
  // Counts from None, so an opened popup is 1 here but 0 in PurchaseReachedStep. A step number
  // from one enumeration means a different stage in the other.
  enum class AdCompletedStepReached { None = 0, Popup_Opened = 1, Clicked_ADWatching_Button = 2, Completed = 3 };
  // The reward kind of an advertisement offer.
  enum class AdRewardType {
    Life = 0,
    BonusLevelKey = 1,
    PlayWithItem = 2,
    Coin = 3,
    PreBooster = 4,
    Package = 5,
    ViralTime = 6,
    OneCoin = 7,
    Help = 8,
    Star = 9,
    SpecificTime = 10,
    GuestBonus = 11,
    MessageLife = 12,
    Spin = 13,
    StartMove3 = 14,
  };
  enum class CoinCategory {
    Null = 0,
    InGameItem = 1,
    Life = 2,
    Move = 3,
    DailySpin = 4,
    PlayBonusGame = 5,
    EventPopup = 6,
    AutomaticPopup = 7,
    PreBooster = 8,
    DailyBonusLevel = 9,
    RandomBox = 10,
  };
  // Resembles PurchaseTypeOfPopup but is numbered separately: BoosterPackBomb is 13 here and 11
  // there, Unlimited_Life_Pack 4 here and 3 there. Map between the two by member, not by casting
  // the number.
  enum class CoinPurchasedProductType {
    Regular_Coin_Pack = 0,
    Starter_Pack_1 = 1,
    Cohort_Sale_Pack = 2,
    Cohort_Bonus_Item_Pack = 3,
    Unlimited_Life_Pack = 4,
    Buyback_Pack = 5,
    Ingame_Item_Pack = 6,
    Push__x__1_More_Expensive_Proposal = 7,
    Push__x__1_More_Ingame_Item_Pack = 8,
    Push__x__1_Regular_Coin_Pack = 9,
    Double_Coin_Pack = 10,
    Step_Double_Coin_Pack = 11,
    Super_Sale_Coin_Pack = 12,
    BoosterPackBomb = 13,
    BoosterPackHammer = 14,
    BoosterPackHBomb = 15,
    BoosterPackVBomb = 16,
    BoosterPackBomb2 = 17,
    PeriodEventChristmasPack = 18,
    Etc = 19,
  };
  enum class FacebookLoginFromWhere {
    // GetLogTypeString first turns each underscore into a space, so __x__ becomes an x with two
    // spaces on either side. Replacing the x and one space per side with a colon leaves "Auto
    // Popup : Cleared Level ", with a space around the colon and one at the end from the final
    // underscore.
    Auto_Popup__x__Cleared_Level_ = 0,
    Auto_Popup__x__No_More_Lives = 1,
    Title_Screen = 2,
    Message_Center = 3,
    Heart_Request_Popup = 4,
    Bonus_Level_Popup = 5,
    Leader_Board__x__Game_Start_Popup = 6,
    Leader_Board__x__Game_Result_Popup = 7,
    Leader_Board__x__Lobby_Popup = 8,
    Option_Popup = 9,
    Get_Help_Request_Popup = 10,
    ETC = 11,
  };
  // The single underscore after z matters: the name becomes "Free +5 Moves for First Time
  // Failure", with the plus directly against the 5. A second underscore there would leave a space
  // between them.
  enum class FreeMovePackPurchasedBy { Free__z_5_Moves_for_First_Time_Failure = 0 };
  enum class GetPermissionAccessedBy {
    AcceptDialog = 0,
    AutomaticPopup = 1,
    InvitePopup = 2,
    LeaderBoard_GameStart = 3,
    LeaderBoard_GameEnd = 4,
    LeaderBoard_LobbyIcon = 5,
    GetHelp = 6,
    AskForLives = 7,
    MessageCenter = 8,
    ETC = 9,
  };
  // One event type covers both the prompt being displayed and the answer to it, so a prompt that
  // is answered can give two events: Impression, then one of the two responses.
  enum class GetPermissionActionType { Impression = 0, Response_Confirm = 1, Response_Later = 2 };
  enum class LevelPlayType {
    Normal = 0,
    Hard_Level = 1,
    Bonus_Level = 2,
    // The y code yields a hyphen: this name is logged as "Friend Help - Normal".
    Friend_Help__y__Normal = 3,
    Friend_Help__y__Hard_Level = 4,
    One_Coin = 5,
    Etc = 6,
    Daily_Bonus_Level = 7,
    // The trailing underscore is needed because NULL is a standard macro and would be expanded
    // before the compiler saw an enumerator.
    NULL_ = 8,
    // One past the last real member: the values 0 to 8 make nine play types. A type added at the
    // end takes 9 and moves this to 10.
    Max = 9,
  };
  // Not interchangeable with AdAccessedBy despite the common names: No_more_life_Automatic_Popup
  // is 1 here and 2 there.
  enum class LifeAccessedBy {
    Life_Icon_from_Lobby = 0,
    No_more_life_Automatic_Popup = 1,
    Message_Center = 2,
    Friends_Ranking_UI = 3,
    Etc = 4,
  };
  enum class MetaGameAccessedBy { Lobby_Icon = 0, Automatic_Event = 1 };
  enum class PlayerAction { Game_Over = 0, Player_Did_Quit = 1, Terminated_Unfinished = 2 };
  // Has no value for a cancelled purchase; that outcome has its own builder,
  // SendAppEventPurchaseFunnelCanceled.
  enum class PurchaseReachedStep { PopupOpened = 0, ClickedPurchaseButton = 1, Purchased = 2 };
  enum class PurchaseTypeOfPopup {
    Regual_Coin_Store = 0,
    Starter_Pack_Popup = 1,
    Cohort_Sale_Popup__x__2nd_Purchase = 2,
    Unlimited_Life_Pack = 3,
    Buyback_Pack = 4,
    Ingame_Item_Pack = 5,
    Push__x__1_More_Expensive_Proposal = 6,
    Push__x__1_More_Ingame_Item_Pack = 7,
    Push__x__1_Regular_Coin_Store = 8,
    Double_Coin_Store = 9,
    Step_Double_Coin_Store = 10,
    BoosterPackBomb = 11,
    BoosterPackHammer = 12,
    BoosterPackHBomb = 13,
    BoosterPackVBomb = 14,
    BoosterPackBomb2 = 15,
    PeriodEventChristmasPack = 16,
    Others = 17,
  };
  enum class SessionStartedAs { Resumed = 0, Relaunched = 1, First_Launch = 2 };
  enum class StageClearPopupClosedAction { None = 0, Next = 1, Invite = 2, Close = 3 };
  // One list of origins serves items, coins and lives alike, since the three earning builders all
  // take it. A member added for one of them is therefore accepted by the others too.
  enum class ItemEarnedBy {
    Initial_Coin_for_New_Player = 0,
    Timed_Replenish__x__While_Gone = 1,
    Timed_Replenish__x__While_Playing = 2,
    Free_Replenish__x__First_Time_No_More_Lives = 3,
    Free_Lives_for_New_Player = 4,
    Free_Replenish = 5,
    Initial_Water_for_New_Player = 6,
    Initial_Items_When_Unlocked = 7,
    Initial_Star_Candy_for_New_Player = 8,
    Level_Clear_Reward = 9,
    Viral_Alien = 10,
    Daily_Bonus_Level_Reward = 11,
    Purchased_with_Real_Money = 12,
    Purchased_with_Coins = 13,
    Bonus_Level_Reward = 14,
    Daily_Bonus = 15,
    Daily_Bonus_Double_Watch_AD = 16,
    Event_Reward = 17,
    CS_Reward = 18,
    Fanpange_Reward = 19,
    Welcome_Back_Bonus = 20,
    Become_a_Hero_Reward = 21,
    Facebook_Login_Reward = 22,
    Daily_Spin_Bonus = 23,
    AD_Watching_Reward = 24,
    Package_Product = 25,
    Fast_Level_Achievement_Reward = 26,
    Friends_Help = 27,
    Hard_Level_Reward = 28,
    Metagame__x__Tree_Reward = 29,
    Rating_Reward = 30,
    OneCoin = 31,
    Step_Spin_Bonus = 32,
    Reward_Life_Message = 33,
    Guest_Bonus = 34,
    Random_Box = 35,
    League = 36,
    Second_Level_Clear_Reward = 37,
    Quest_Reward = 38,
    Quest_All_Clear_Reward = 39,
    Step_Spin_Tutorial = 40,
    Other_Reward = 41,
    Redpacket_Sign = 42,
    Tapjoy = 43,
    TapResearch = 44,
  };

  const char* typeName() const override { return "AppEventManager"; }

  // Unix seconds (UTC) at which the manager started: the origin of the session-time parameters.
  int64_t startTimeAfterLogin = 0;
  // The one analytics scratch record of the run.
  static AppEventTempBox m_TempBox;
  // Being inline, the string is defined here once for the whole program, whereas m_TempBox needs a
  // definition in a source file.
  static inline const std::string appName = "BZ_M";

  // ---- outlets: deliver nothing
  void SendAppEvent(const std::string& /*appEventName*/, std::optional<float> /*valueToSum*/,
                    const ParamMap& /*parameters*/) {}
  // Values are strings only, unlike ParamMap, so a caller must format its numbers before the call.
  // Being static, it needs no instance.
  static void AppsFlyerAppEvent(const std::string& /*eventName*/,
                                const std::map<std::string, std::string>& /*eventValue*/) {}
  void LogAppEvent(const std::string& /*name*/, const ParamMap& /*parameters*/, float /*value*/) {}
  // Chosen by argument count: this overload takes no event name and no value, so a name would have
  // to travel inside the map.
  void LogAppEvent(const std::map<std::string, std::string>& /*parameters*/) {}

  // ---- conversions
  // Underscores to spaces, then " x " to ":", " y " to "-", " z " to "+"; "NULL" is "N/A".
  static std::string GetLogTypeString(const std::string& enumString);
  // Returns text directly, because no NameOf overload accepts a LevelPlayType.
  static std::string GetLevelPlayType(int gid);
  static std::string GetLevelPlayTypeWithoutMapDataMain(int gid);
  static std::string GetLocalNotiPushID(int index);
  // Member names of the enumerations the logs print.
  static std::string NameOf(PurchaseTypeOfPopup v);
  // The overloads are told apart by enumeration type. Scoped enumerations do not convert from int,
  // so a raw session number must be cast to SessionStartedAs before its name can be looked up, and
  // another enumeration needs an overload of its own.
  static std::string NameOf(SessionStartedAs v);
  static std::string NameOf(StageClearPopupClosedAction v);
  static std::string NameOf(GetPermissionAccessedBy v);
  static std::string NameOf(GetPermissionActionType v);
  static std::string NameOf(ItemEarnedBy v);

  // ---- builders with effects or conditions
  void SendAppEventPopupLevelCleared();
  void SendAppEventCreateSpecialBlock(int gid, bool isClearStage);
  void SendAppEventMISCUnMatchedMove(GameFailResultReason resultReason, int gid);
  void SendAppEventFirstTimeLevelFailed(int gid);
  void SendAppEventTimeSpent(SceneType sceneTypeWhere, int gid);
  // The amount comes first, then the level, then the balances on both sides of the spend: using 30
  // of 100 coins is passed as 30, gid, 100, 70. All four are ints, so a swapped pair compiles
  // without complaint.
  void SendAppEventCoinConsumed(int usedCoin, int gid, int userCoinBefore, int userCoinAfter, CoinCategory byWhere,
                                const std::string& specificType, int iid);
  // Here price comes before prevNumOfItem; SendAppEventInGameItemEarned takes them the other way
  // round, and the free variant has no price at all.
  void SendAppEventInGameItemUsed(int gid, int price, int prevNumOfItem, int itemType, int givenMoveCount,
                                  int remainMoveCount, const std::vector<int>& countOfEachTargetRemainCount);
  void SendAppEventPurchaseFunnelPopupShown(PurchaseTypeOfPopup popupType);
  void SendAppEventPurchaseFunnelButtonClicked(PurchaseTypeOfPopup popupType, int listIndexByPosition,
                                               float priceDollar, int popupOpenDurationTimeSec);
  void SendAppEventPurchaseFunnelCanceled(PurchaseTypeOfPopup popupType, int listIndexByPosition, float priceDollar,
                                          int popupOpenDurationTimeSec);
  // Unlike the clicked and cancelled builders, this one takes the coin balance before the list
  // index. Copying a call from those without adding the balance fails to compile, but swapping the
  // two ints does not.
  void SendAppEventPurchaseFunnelConfirmed(PurchaseTypeOfPopup popupType, int userCoinBefore, int listIndexByPosition,
                                           float priceDollar, int popupOpenDurationTimeSec);
  void SendAppEventPushRemoteNoti(const std::string& pushId, const std::string& title, const std::string& message,
                                  const std::map<std::string, std::string>& dict);
  void SendAppEventGetPermissionFriendList(GetPermissionActionType actionType);
  void SendAppEventFirstTimeNoMoreLives(int gid);
  void SendAppEventMISCUseIOSShortcutItemMenu(int shortCutIndex);
  void SendAppEventMISCUpdatePopup(bool didPushUpdateButton);

  // ---- builders without effects, called by the game
  void SendAppEventDailyPlayerStatus();
  // The start kind is a plain int, so nothing stops a value outside SessionStartedAs, whose
  // members run from 0 to 2.
  void SendAppEventPlayerSessionStart(int durationHour, int sessionStartedAs);
  void SendAppEventPlayerADSource();
  // All arguments are ints, so the compiler cannot catch a wrong order: level, then plays, clears,
  // fails, stars and high score from before this attempt.
  void SendAppEventLevelStart(int gid, int prevPlayCount, int prevClearCount, int prevFailCount, int prevStar,
                              int prevHighScore);
  void SendAppEventLevelClear(int gid, int getStarCount, int getScore, int remainMoveCount);
  void SendAppEventLevelClearScore(int gid, int getStarCount, int getScore, int remainMoveCount);
  void SendAppEventLevelFail(int gid, int getStarCount, int getScore, int remainMoveCount,
                             const std::vector<int>& countOfEachTargetRemainCount);
  void SendAppEventLevelResetWithoutUsingMove(int gid);
  void SendAppEventShuffleOccurred(int gid, bool isClearStage, int shuffleCount);
  void SendAppEventMovePackPurchased(int type, int gid, int movePackPriceCoin, int continueCount, int userCoinBefore,
                                     int userCoinAfter, const std::vector<int>& countOfEachTargetRemainCount);
  void SendAppEventFreeInGameItemUsed(int gid, int prevNumOfItem, int itemType, int givenMoveCount,
                                      int remainMoveCount, const std::vector<int>& countOfEachTargetRemainCount);
  void SendAppEventInGameItemEarned(int itemType, ItemEarnedBy earnedBy, int numOfEarnedItem, int price,
                                    int prevNumOfItem);
  // The gain sits between the two balances: earning 50 on top of 100 is passed as 100, 50, 150.
  // SendAppEventCoinConsumed orders its arguments differently.
  void SendAppEventCoinEarned(int gid, int userCoinBefore, int getCoin, int userCoinAfter, ItemEarnedBy rewardEarnedBy);
  void SendAppEventCoinPurchased(int gid, int userCoinBefore, int getCoin, int listIndexByPosition, float priceDollar);
  // Has the same parameter list as SendAppEventCoinPurchased, so calling one in place of the other
  // compiles silently.
  void SendAppEventPurchased(int gid, int userCoinBefore, int getCoin, int listIndexByPosition, float priceDollar);
  void SendAppEventFirstTimePurchase(int gid, int userCoinBefore, int getCoin, int listIndexByPosition,
                                     float priceDollar, int iid);
  void SendAppEventPurchaseFunnelConversionRate(PurchaseTypeOfPopup popupType, PurchaseReachedStep step,
                                                int userCoinBefore, int listIndexByPosition, float priceDollar,
                                                int popupOpenDurationTimeSec);
  // The step is an int, so a member of AdCompletedStepReached needs an explicit cast. The life and
  // coin arguments are the amounts held beforehand, and rewardCount is passed separately.
  void SendAppEventAdWatchingFunnel(int step, int popupOpenDurationTimeSec, int beforeLife, int beforeCoin,
                                    AdRewardType adRewardType, int rewardCount, AdAccessedBy adAccessedBy);
  void SendAppEventAdCompleted(int beforeLife, int beforeCoin, AdRewardType adRewardType, int rewardCount,
                               AdAccessedBy adAccessedBy);
  void SendAppEventShowIntetstitialAD(AdAccessedBy adAccessedBy);
  void SendAppEventDailySpinBonusCollected(bool isAutoPopup, int spinIndex, int iid, int rewardValue);
  void SendAppEventVantorraCrossPromotionConversionRate(bool isClose, const std::string& accessBy);
  void SendAppEventMISCTryToQuitByBackButton();
  void SendAppEventMISCPlayerRespondToQuitPopup(const std::string& respond);

  // ---- builders nothing calls
  void SendAppEventFreeMovePackPurchased(int gid, int moveCount, int userCoinBefore, FreeMovePackPurchasedBy by);
  void SendAppEventLoginWithFacebook();
  void SendAppEventGetPermissionPublish(GetPermissionActionType actionType);
  void SendAppEventLifeEarned(int getLife, ItemEarnedBy earnedBy);
  void SendAppEventLifeConsumed(PlayerAction playerAction, int gid);
  void SendAppEventLifePurchased(int getLife, int userCoinBefore, int price, int lastPlayedLevel);
  void SendAppEventLifeNoMoreLives(int lastPlayedLevel);
  // isAll is an int while isManualSelect is a bool. The two convert into each other implicitly, so
  // swapping them is not an error.
  void SendAppEventLifeRequestToFriends(int requestCount, int requestAvailableCount, int isAll, bool isManualSelect);
  void SendAppEventLifeSendSent(int sentCount, int sentAvailableCount, int isCheckAll);
  void SendAppEventMISCWorldMapObjectClicked(int episodeNo, const std::string& clickedObjectName);
  void SendAppEventMISCExceptionDovodesTreeTutorial();
  void SendAppEventMISCUnexpectedRewardItem(int rewardItemIndex, ItemEarnedBy earnedBy);
  void SendAppEventMISCOfflinePlayOccured(int playOfflineCount);
  void SendAppEventMISCUpdateSlideConversionRate(bool didUpdate, const std::string& storeVersion);
  void SendAppEventPushNoti(int index, const std::string& message);
  void SendAppEventPreBoosterUsed(int gid, int boosterTypeIndex);
  void SendAppEventPreBoosterPurchased(int gid, const std::string& boosterType);
  void SendAppEventPreBoosterBuyAndStock();
  void SendAppEventLevelRatingAnswer(int gid, bool isGood, int getStar);
  void SendAppEventLevelRatingConversionRate(int gid, bool isRespond, int getStar);
  void SendAppEventRandomBoxResult(int howManyBoxesOpened);
  void SendAppEventRandomBoxClosedByX();

 protected:
  // Protected, so outside code cannot run it through an AppEventManager. startTimeAfterLogin holds
  // 0 until it is set, and a session time computed from that 0 would be the whole Unix time rather
  // than a few seconds.
  void start() override;

 private:
  // Builds the common parameters of a level-less event plus those of gid, then sends.
  void SendPlain(const std::string& name, std::optional<float> value, ParamMap params, bool withLevel, int gid);
};

}  // namespace game
