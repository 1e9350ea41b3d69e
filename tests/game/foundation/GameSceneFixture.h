#pragma once
// A private headless engine with the game's components declared, the shipped content and the
// generated art and sound, plus helpers to run frames until something holds and to tap the screen.
#include <functional>
#include <string>

#include "engine/core/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/GameScenes.h"
#include "game/foundation/DateTime.h"
#include "game/foundation/FoundationComponents.h"
#include "game/foundation/LocalizeUtil.h"
#include "support/EngineFixture.h"

namespace foundation_test {

class GameSceneFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Device::setLanguageOverride(engine::SystemLanguage::English);
    game::LocalizeUtil::Reset();
    game::registerFoundationComponents();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    engine::Device::clearLanguageOverride();
    game::LocalizeUtil::Reset();
  }

  // The game's own scenes, starting from the first one.
  void startGame() {
    game::registerGameScenes(engine->scenes());
    engine->scenes().loadSceneAsync("FirstLoad", engine::LoadSceneMode::Single);
  }

  // Marks today's free daily spin as used, so the lobby does not open the spin on its first show.
  void takeTodaysFreeSpin() {
    engine->securePrefs().setString("LastDailyBonus", game::DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss"));
  }

  // Runs frames until cond holds (checked after each frame); false after maxFrames.
  bool runUntil(const std::function<bool()>& cond, int maxFrames = 500) {
    for (int i = 0; i < maxFrames; ++i) {
      engine->frame();
      if (cond()) return true;
    }
    return false;
  }

  // A tap in screen pixels, (0, 0) at the lower left of the 640 x 1136 offscreen screen.
  void tap(engine::Vec2 at) {
    engine::Input::injectPointerDown(at);
    frames(1);
    engine::Input::injectPointerUp(at);
    frames(1);
  }
  void pressBackKey() {
    engine::Input::injectKeyPress(engine::KeyCode::Escape);
    frames(2);
  }
};

}  // namespace foundation_test
