#pragma once
#include <string>

#include "game/foundation/GlobalSetting.h"

namespace game {

// Facts every game-server request carries.
class NetCommonData {
 public:
  static inline std::string CurrentGameToken;

  // "ios", "amazon", "onestore"; every other store is "android".
  static std::string GetStoreMarket(StoreMarket market);
  static std::string GetStoreMarket() { return GetStoreMarket(GlobalSetting::storeMarket); }
};

}  // namespace game
