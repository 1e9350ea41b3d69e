#include "game/foundation/SceneFirstLoad.h"

#include "engine/core/Application.h"
#include "game/foundation/GlobalSetting.h"
#include "game/foundation/SceneControlManager.h"
#include "game/gamedata/ServerDataTable.h"
#include "game/lobby/UIManager.h"

namespace game {

void SceneFirstLoad::start() {
  engine::Application::setTargetFrameRate(GlobalSetting::FPS);
  GlobalSetting::LoadConfigData();
  auto* scenes = SceneControlManager::Instance();
  scenes->CurrentScene = this;
  scenes->CurrentSceneType = SceneType::FirstLoad;
  UIManager::Instance()->HideCoinCurrentMenuLayer();
  ServerDataTable::Instance()->LoadLangTableFromLocalFile();
  scenes->LoadScene(SceneType::Lobby, SceneChangeEffect::Color, engine::Color::clear());
}

}  // namespace game
