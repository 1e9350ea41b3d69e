#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/foundation/MonoSingleton.h"
#include "game/level/Booster.h"

namespace game {

// The player's stored progress. Only what the data tables, the game-server records, the popups and
// level play use is here so far.
class PlayerDataManager : public MonoSingleton<PlayerDataManager> {
 public:
  static inline const std::string KEY_DEVICE_ID = "Device";
  static inline const std::string KEY_COIN = "CCC";
  static inline const std::string KEY_HEADER_BOOSTER = "Booster_";
  static inline const std::string KEY_LEVEL = "LocalGid";
  static inline const std::string KEY_HEADER_ALL_CLEAR_LEVEL_TAG = "AllClearedLevel";
  static inline const std::string KEY_HEADER_LEVEL_SCORE = "LvS";
  static inline const std::string KEY_HEADER_LEVEL_STAR = "LvP";
  static inline const std::string KEY_SESSION_START = "SessionStartDateTime";
  static inline const std::string KEY_SESSION_END = "SessionEndDateTime";
  static inline std::string deviceID;

  int CurrentLevelNo = 1;
  int lastLevelStreakFailCount = 0;
  int lastPlayedLevel = -1;
  bool IsFirstSession = true;
  bool IsFirstAppInstall = true;
  bool AllLevelCleared = false;
  bool EnabledDoubleShopCoin = false;
  std::array<int32_t, 5> BoosterCount{};
  int coin = 0;
  std::array<Booster::BoosterType, 5> enableBoosterIndexes{Booster::BoosterType::Hammer,
                                                           Booster::BoosterType::CandyPack, Booster::BoosterType::HBomb,
                                                           Booster::BoosterType::VBomb, Booster::BoosterType::Shuffle};
  bool IsIPad = false;
  int addedStarCount = 0;
  std::map<int, int> dicPlayedLevelScore;
  std::map<int, int> dicPlayedLevelStarPoint;

  // Booster server item index (7, 8, 17, 18) -> item-shop ids of that booster's packs.
  std::map<int, std::vector<int>> dicBoosterItemList;

  // The cached id, else the stored "Device" text, else the device's own id, which is then kept.
  static std::string GetDeviceID();

  // A won level: the current one advances the player (and reports the level to the cash server).
  void UpdateLevelScore(int gid, int score, int starPoint);
  void SaveCurrentLevel();
  void SaveLocalScoreAndStarPoint();
  void SaveBoosterData();
  void IncreaseBoosterData(Booster::BoosterType type, int amount, int earnedBy);
  void UpdateBoosterData(Booster::BoosterType type, int count);
  void SaveCoinData();
  // No floor: the balance may go below zero.
  void DecreaseCoin(int amount);
  // The last position of the type in enableBoosterIndexes; -1 when absent (0 with zeroWhenAbsent).
  int GetBoosterUiIndexesFromBoosterType(Booster::BoosterType type, bool zeroWhenAbsent) const;
  static std::string GetSessionEndDateTimeString();
  static std::string GetSessionStartDateTimeString();
  static void SetSessionStartDateTimeString();

 protected:
  void start() override;

 public:
  const char* typeName() const override { return "PlayerDataManager"; }
};

}  // namespace game
