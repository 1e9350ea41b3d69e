#pragma once
// A headless engine with one shipped level loaded the way `--level N` loads it: the first scene's
// managers and popup layer, then the game scene with its board, display and goal message.
#include <string>

#include "engine/core/Time.h"

#include "../foundation/GameSceneFixture.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/SceneControlManager.h"
#include "game/foundation/SceneFirstLoad.h"
#include "game/gamedata/MapData.h"
#include "game/level/CPanelGameUI.h"
#include "game/level/GameMain.h"
#include "game/level/InGameUIOrientationPortrait.h"
#include "game/tools/LevelLauncher.h"

namespace level_test {

class LevelSceneFixture : public foundation_test::GameSceneFixture {
 protected:
  void TearDown() override {
    GameSceneFixture::TearDown();
    game::SceneFirstLoad::startLevel = 0;
    game::MapData::main.reset();
  }

  // Loads the level and runs until its scene has shown. Nothing is drawn: the tests read the state.
  void startLevel(int level) {
    engine->renderer().setDrawEnabled(false);
    std::string error;
    ASSERT_TRUE(game::LevelLauncher::Start(*engine, level, "", error)) << error;
    ASSERT_TRUE(runUntil([] {
      auto* scenes = game::SceneControlManager::InstanceOrNull();
      return scenes && scenes->CurrentSceneType == game::SceneType::Game && !scenes->IsLoadingScene;
    })) << "the game scene never showed";
    ASSERT_NE(display(), nullptr);
  }

  game::CPanelGameUI* display() { return game::CPanelGameUI::Instance(); }
  game::InGameUIOrientationPortrait& layout() { return *display()->varPortrait; }
  game::GameMain& gm() { return *game::GameMain::main; }
  game::PopupManager& popups() { return *game::PopupManager::Instance(); }
  // Runs frames until s seconds of game time have passed (the frame rate changes during play).
  void seconds(double s) {
    const double end = engine::Time::timeAsDouble() + s - 1e-6;
    while (engine::Time::timeAsDouble() < end) frames(1);
  }
};

}  // namespace level_test
