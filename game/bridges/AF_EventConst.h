#pragma once

namespace game {

// Event keys handed to the advertisement delegate; only GAME_WHEEL is passed anywhere.
struct AF_EventConst {
  static constexpr const char* LEVEL_RED_PACK = "LEVEL_RED_PACK";
  static constexpr const char* GAME_SIGN = "GAME_SIGN";
  static constexpr const char* GAME_WHEEL = "GAME_WHEEL";
};

// An attribution event name that nothing sends.
struct AppflyerEventDefine {
  static constexpr const char* AdSignTimeOut = "AdSignTimeOut";
};

}  // namespace game
