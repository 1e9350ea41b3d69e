#pragma once
#include "game/foundation/MonoSingleton.h"

namespace game {

// The lobby's manager: the first-installed version mark and the start button.
class LobbyManager : public MonoSingleton<LobbyManager> {
 public:
  const char* typeName() const override { return "LobbyManager"; }

  static constexpr const char* kFirstInstalledVersion = "FirstInstalledVersion";
  // Set before level play goes back to the lobby: true after a loss or a quit, false after a win.
  static inline bool afterFailed = false;
  bool isFirstLoad = true;
  bool isInit = false;

  // The lobby's start button: plays the current level.
  void OnPressStartLevel();
  void OnEventRecvLevelData() {}
  engine::Routine processStageClearEffect();

 protected:
  void start() override;
  void onEnable() override;

 private:
  engine::Routine FirstEnable();
};

}  // namespace game
