#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/foundation/MonoSingleton.h"
#include "game/foundation/SceneType.h"
#include "game/level/GameFailResultReason.h"

namespace game {

class AppEventTempBox;

// The analytics event catalogue. Its events are built and sent nowhere, so the builders here take
// their arguments and do nothing; what callers can observe lives in the scratch record m_TempBox.
class AppEventManager : public MonoSingleton<AppEventManager> {
 public:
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
  enum class AdRewardType {
    PlayWithItem = 2,
    PreBooster = 4,
    Star = 9,
    GuestBonus = 11,
    StartMove3 = 14,
  };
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
  enum class StageClearPopupClosedAction {
    None = 0,
    Next = 1,
    Invite = 2,
    Close = 3,
  };

  const char* typeName() const override { return "AppEventManager"; }

  // The analytics scratch record of the run and of the level being played.
  static AppEventTempBox m_TempBox;

  // Level events.
  void SendAppEventLevelStart(int /*gid*/, int /*prevPlayCount*/, int /*prevClearCount*/, int /*prevFailCount*/,
                              int /*prevStar*/, int /*prevBestScore*/) {}
  void SendAppEventLevelFail(int /*gid*/, int /*star*/, int /*score*/, int /*movesLeft*/,
                             const std::vector<int>& /*goalCounters*/) {}
  void SendAppEventLevelClear(int /*gid*/, int /*star*/, int /*score*/, int /*movesLeft*/) {}
  void SendAppEventLevelClearScore(int /*gid*/, int /*star*/, int /*score*/, int /*movesLeft*/) {}
  void SendAppEventMISCUnMatchedMove(GameFailResultReason /*reason*/, int /*gid*/) {}
  void SendAppEventCreateSpecialBlock(int /*gid*/, bool /*cleared*/) {}
  void SendAppEventShuffleOccurred(int /*gid*/, bool /*cleared*/, int /*shuffleCount*/) {}
  void SendAppEventTimeSpent(SceneType /*scene*/, int /*gid*/) {}
  void SendAppEventLevelResetWithoutUsingMove(int /*gid*/) {}
  void SendAppEventFirstTimeLevelFailed(int /*gid*/) {}
  void SendAppEventShowIntetstitialAD(AdAccessedBy /*adAccessedBy*/) {}
  static void AppsFlyerAppEvent(const std::string& /*eventName*/,
                                const std::map<std::string, std::string>& /*eventValue*/) {}

  // Item and purchase events.
  void SendAppEventInGameItemUsed(int /*gid*/, int /*price*/, int /*stockBefore*/, int /*itemType*/, int /*movesGiven*/,
                                  int /*movesLeft*/, const std::vector<int>& /*goalCounters*/) {}
  void SendAppEventFreeInGameItemUsed(int /*gid*/, int /*stockBefore*/, int /*itemType*/, int /*movesGiven*/,
                                      int /*movesLeft*/, const std::vector<int>& /*goalCounters*/) {}
  void SendAppEventMovePackPurchased(int /*type*/, int /*gid*/, int /*price*/, int /*continueCount*/,
                                     int /*coinsBefore*/, int /*coinsAfter*/,
                                     const std::vector<int>& /*goalCounters*/) {}
  void SendAppEventCoinConsumed(int /*coins*/, int /*gid*/, int /*coinsBefore*/, int /*coinsAfter*/,
                                CoinCategory /*category*/, const std::string& /*label*/, int /*itemId*/) {}
  void SendAppEventPopupLevelCleared() {}
  void SendAppEventInGameItemEarned(int /*boosterType*/, ItemEarnedBy /*earnedBy*/, int /*increment*/, int /*zero*/,
                                    int /*countBefore*/) {}
  void SendAppEventAdCompleted(int /*coinsBefore*/, int /*coinsAfter*/, AdRewardType /*rewardKind*/, int /*step*/,
                               AdAccessedBy /*accessedBy*/) {}
  void SendAppEventAdWatchingFunnel(int /*step*/, int /*seconds*/, int /*livesBefore*/, int /*coinsBefore*/,
                                    AdRewardType /*rewardKind*/, int /*stepKind*/, AdAccessedBy /*accessedBy*/) {}

  // Start-up events.
  void SendAppEventDailyPlayerStatus() {}
  void SendAppEventPlayerSessionStart(int /*hoursSinceLastSession*/, int /*startKind*/) {}
  void SendAppEventPlayerADSource() {}
};

}  // namespace game
