#pragma once
#include "game/foundation/MonoSingleton.h"

namespace game {

// The lobby's manager. Only what level play and the start-up load use is here so far.
class LobbyManager : public MonoSingleton<LobbyManager> {
 public:
  const char* typeName() const override { return "LobbyManager"; }
  // Set before level play goes back to the lobby: true after a loss or a quit, false after a win.
  static inline bool afterFailed = false;

  void OnEventRecvLevelData() {}
};

}  // namespace game
