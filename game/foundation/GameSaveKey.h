#pragma once

namespace game {

// Preference keys several subsystems share; each key text equals its name.
struct GameSaveKey {
  static constexpr const char* _PLAYER_GUIDE = "_PLAYER_GUIDE";
  static constexpr const char* _AF_STATUS = "_AF_STATUS";
  static constexpr const char* _PLAYER_INSTALL_TIME_NEW = "_PLAYER_INSTALL_TIME_NEW";
  static constexpr const char* _WATCH_AD_COUNT = "_WATCH_AD_COUNT";
  static constexpr const char* _DAY2 = "_DAY2";
  static constexpr const char* _DAY_2_VIDEO = "_DAY_2_VIDEO";
  static constexpr const char* _MONEY_REWARD_AD_COUNT = "_MONEY_REWARD_AD_COUNT";
};

}  // namespace game
