#pragma once
#include <string>

#include "engine/core/Device.h"
#include "game/foundation/ConfigJson.h"

namespace game {

enum class StoreMarket { Unknown = 0, GooglePlay = 1, AppStore = 2, AmazonStore = 3, OneStore = 4 };

// Process-wide settings: frame rates, store market, the version read from "config.json.android".
class GlobalSetting {
 public:
  static constexpr int FPS = 50;
  static constexpr int LOW_FPS = 30;
  static inline StoreMarket storeMarket = StoreMarket::GooglePlay;
  static inline std::string iOSAppID;
  static inline ConfigJson ConfigData;

  // Missing text: the defaults stay.
  static void LoadConfigData();
  static engine::SystemLanguage GetSystemLanguage() { return engine::Device::systemLanguage(); }
};

}  // namespace game
