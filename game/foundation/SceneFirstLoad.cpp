/*
 * Applies the settings and language table first, then asks for the first real switch, so the next
 * scene starts with both in place.
 */
#include "game/foundation/SceneFirstLoad.h"

#include "engine/core/Application.h"
#include "game/foundation/GlobalSetting.h"
#include "game/foundation/SceneControlManager.h"
#include "game/gamedata/GameDataLoadManager.h"
#include "game/gamedata/MapData.h"
#include "game/gamedata/ServerDataTable.h"
#include "game/lobby/UIManager.h"

namespace game {

void SceneFirstLoad::start() {
  engine::Application::setTargetFrameRate(GlobalSetting::FPS);
  GlobalSetting::LoadConfigData();
  auto* scenes = SceneControlManager::Instance();
  scenes->CurrentScene = this;
  // Must be set before a switch is requested: the switcher copies it to OldSceneType, and
  // FirstLoad there selects the path without popup closing or fade-in.
  scenes->CurrentSceneType = SceneType::FirstLoad;
  UIManager::Instance()->HideCoinCurrentMenuLayer();
  ServerDataTable::Instance()->LoadLangTableFromLocalFile();
  if (startLevel > 0) {
    // The level's map is put in place before the game scene is requested; returning then skips the
    // lobby and the data load.
    MapData::main = std::make_shared<MapData>(startLevel);
    scenes->LoadScene(SceneType::Game, SceneChangeEffect::Color, engine::Color::clear());
    return;
  }
  // The switch runs as a routine, so the table-version request goes out before the lobby shows.
  auto* loader = GameDataLoadManager::Instance();
  loader->MoveToLobbyScene();
  loader->StartLoadData();
}

}  // namespace game
