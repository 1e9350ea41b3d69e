/*
 * Marks the first version the player ran and starts the current level from the lobby. The enable
 * routine flips the load flags before its one-frame wait, and the level number comes from the
 * player's stored progress.
 */
#include "game/lobby/LobbyManager.h"

#include "engine/store/PreferenceStore.h"
#include "game/foundation/GlobalSetting.h"
#include "game/lobby/PlayerDataManager.h"
#include "game/lobby/UILevelBallButtonEvent.h"

namespace game {

void LobbyManager::start() {
  auto* prefs = engine::PreferenceStore::currentOrNull();
  // An existing key is kept, so after an update from 1.0 to 1.1 it still reads 1.0.
  if (prefs && !prefs->hasKey(kFirstInstalledVersion)) {
    prefs->setString(kFirstInstalledVersion, GlobalSetting::ConfigData.AppVersion);
    prefs->save();
  }
}

void LobbyManager::onEnable() {
  stopAllRoutines();
  startRoutine(FirstEnable());
}

engine::Routine LobbyManager::FirstEnable() {
  isFirstLoad = false;
  isInit = true;
  co_await engine::nextFrame();
}

void LobbyManager::OnPressStartLevel() {
  UILevelBallButtonEvent::StartLevel(PlayerDataManager::Instance()->CurrentLevelNo);
}

engine::Routine LobbyManager::processStageClearEffect() {
  co_await engine::nextFrame();
  co_await engine::nextFrame();
}

}  // namespace game
