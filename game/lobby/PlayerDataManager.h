#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Device.h"
#include "game/bridges/AppEventManager.h"
#include "game/foundation/DateTime.h"
#include "game/foundation/MonoSingleton.h"
#include "game/level/Booster.h"
#include "game/lobby/ServerItemIndex.h"

namespace game {

// The player's stored progress: coins, boosters, the current level, scores and stars, sound options,
// first-play marks, dates, payment counters and the device id. Everything is read back when the
// manager starts and saved the moment it changes, so a restart or a kill loses at most the change
// being written.
class PlayerDataManager : public MonoSingleton<PlayerDataManager> {
 public:
  using ItemEarnedBy = AppEventManager::ItemEarnedBy;

  static inline const std::string KEY_DEVICE_ID = "Device";
  static inline const std::string KEY_COIN = "CCC";
  static inline const std::string KEY_HEADER_BOOSTER = "Booster_";
  static inline const std::string KEY_LEVEL = "LocalGid";
  static inline const std::string KEY_HEADER_ALL_CLEAR_LEVEL_TAG = "AllClearedLevel";
  static inline const std::string KEY_HEADER_LEVEL_SCORE = "LvS";
  static inline const std::string KEY_HEADER_LEVEL_STAR = "LvP";
  static inline const std::string KEY_OPTION_SOUND_BGM = "SoundBGM";
  static inline const std::string KEY_OPTION_SOUND_EFFECT = "SoundEffect";
  static inline const std::string KEY_SESSION_START = "SessionStartDateTime";
  static inline const std::string KEY_SESSION_END = "SessionEndDateTime";
  static inline const std::string KEY_LAST_DAILY_BONUS = "LastDailyBonus";
  static inline const std::string KEY_LAST_LOGIN = "LastLoginDateTime";
  static inline const std::string KEY_FIRST_PLAY = "FirstPlay";
  static inline const std::string KEY_FIRST_LAUNCH = "FirstGameLaunchTick_2";
  static inline const std::string KEY_STREAK_FAIL = "lastLevelStreakFailCount";
  // Every stored date: written and read in this one form, whatever the device's language.
  static constexpr const char* kDateFormat = "yyyy-MM-dd HH:mm:ss";

  static inline int64_t firstGameLaunchTick = 0;
  static inline std::string deviceID;

  int coin = 0;
  std::array<int32_t, 5> BoosterCount{};
  std::array<Booster::BoosterType, 5> enableBoosterIndexes{Booster::BoosterType::Hammer,
                                                           Booster::BoosterType::CandyPack, Booster::BoosterType::HBomb,
                                                           Booster::BoosterType::VBomb, Booster::BoosterType::Shuffle};
  int CurrentLevelNo = 1;
  bool AllLevelCleared = false;
  // What the store holds. After the level table shrank below it, play stops at the table's last level
  // but the saves keep this, so the levels beyond come back when the table grows again.
  int storedLevelNo = 1;
  bool storedAllLevelCleared = false;
  std::map<int, int> dicPlayedLevelScore;
  std::map<int, int> dicPlayedLevelStarPoint;
  int lastPlayedLevel = -1;
  bool IsFirstAppInstall = true;
  bool IsFirstPlayer = true;
  bool IsFirstSession = true;
  DateTime lastLoginDateTime = DateTime::Now();
  DateTime lastRecvDailyBonusDateTime = DateTime::Now();
  int PayCount = 0;
  float PayTotalDollar = 0;
  int64_t LastPayUnixTimeStamp = 0;
  bool EnabledDoubleShopCoin = false;
  bool IsOnSoundBGM = true;
  bool IsOnSoundEffect = true;
  int lastLevelStreakFailCount = 0;
  engine::SystemLanguage SystemLanguage = engine::SystemLanguage::English;
  // Booster server item index (7, 8, 17, 18) -> item-shop ids of that booster's packs.
  std::map<int, std::vector<int>> dicBoosterItemList;
  bool IsNewMember = false;
  int adsCount = 0;
  bool IsIPad = false;
  int addedStarCount = 0;

  const char* typeName() const override { return "PlayerDataManager"; }

  int Coin() const { return coin; }
  void SetIsNewMember(bool value) { IsNewMember = value; }

  // Coins. The balance never goes below zero: callers check it before they charge.
  void IncreaseCoin(int incCoin);
  void DecreaseCoin(int decCoin);
  void SetCoin(int newCoin);
  void SaveCoinData();
  void LoadCoinData();

  // Boosters.
  void LoadBoosterData();
  void SaveBoosterData();
  void UpdateBoosterData(Booster::BoosterType type, int count);
  void IncreaseBoosterData(Booster::BoosterType type, int incValue, ItemEarnedBy earnedBy);
  void IncreaseBoosterData(Booster::BoosterType type, int incValue, int earnedBy) {
    IncreaseBoosterData(type, incValue, static_cast<ItemEarnedBy>(earnedBy));
  }
  void IncreaseBoosterData(ServerItemIndex itemIndex, int incValue, ItemEarnedBy earnedBy);
  // The last position of the type in enableBoosterIndexes; -1 when absent (0 with needException).
  int GetBoosterUiIndexesFromBoosterType(Booster::BoosterType type, bool needException) const;
  // Developer aid: one more of each booster, not saved.
  void CheatGetMoreBooster();

  // Level progress. A won level: the current one advances the player (and reports the level to the
  // cash server); any won level rewrites the score and star arrays.
  void UpdateLevelScore(int gid, int score, int starPoint);
  void SaveCurrentLevel();
  void SaveLocalScoreAndStarPoint();
  void LoadLocalScoreAndStarPoint();
  // Run after every load of the level table: the current level is the stored one, at most the table's last.
  void FitCurrentLevelToTable();
  bool StoredLevelBeyondTable() const;

  // Rewards from outside a level: coins and the four boosters; any other code changes nothing.
  void RewardServerItem(ServerItemIndex itemIndex, int count, ItemEarnedBy earnedBy, int gid, bool holdOnUpdateCoin);
  static std::string GetRewardCountValue(ServerItemIndex itemIndex, int count);

  // Identity, sessions and dates.
  static std::string GetDeviceID();
  static std::string GetSessionStartDateTimeString();
  static std::string GetSessionEndDateTimeString();
  static void SetSessionStartDateTimeString();
  static void SetSessionEndDateTimeString();
  void LoadLastDailyBonusDate();
  void SetDailyBonusReceived();
  void LoadLastLoginDateTime();
  void MarkFirstPlay();

  // Options and payments.
  void LoadOptionSound();
  void SaveOptionSound();
  void LoadPayInfo();
  void SavePayInfo();
  bool IsPayUser() const { return PayCount > 0; }

  // "" on any failure.
  std::string GetJsonSaveDataForBackup() const;

  // A stored date in kDateFormat; nullopt when absent or unreadable.
  static std::optional<DateTime> ReadDate(const std::string& text);
  static std::string WriteDate(const DateTime& time);

 protected:
  void start() override;

 private:
  void ApplySoundOptions();
};

}  // namespace game
