/*
 * Gives a test the real lobby scene: startLobby seeds the stores, starts the game and waits, and
 * the other helpers then read the scene through the lobby pointer. Set moreLevels before the
 * engine restarts. After restartOnSameData the lobby pointer and all objects taken from it are
 * stale until startLobby runs again.
 */
#pragma once
// The whole game started headless up to its lobby, with the lobby's process-wide state put back
// around each test and helpers to reach the rows, balls and popups.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "LobbyTestSupport.h"
#include "engine/core/World.h"
#include "game/foundation/GameSceneFixture.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/SceneControlManager.h"
#include "game/lobby/SceneLobby.h"
#include "game/lobby/UIEpisodeItemList.h"

namespace lobby_test {

class LobbyGameFixture : public foundation_test::GameSceneFixture {
 protected:
  void SetUp() override {
    resetLobbyStatics();
    game::DateTime::SetClockForTests(std::nullopt);
    GameSceneFixture::SetUp();
    engine->renderer().setDrawEnabled(false);  // the tests look at state, not pixels
  }
  void TearDown() override {
    // The engine stops first, so whatever its shutdown leaves in the statics is cleared as well.
    GameSceneFixture::TearDown();
    resetLobbyStatics();
    game::DateTime::SetClockForTests(std::nullopt);
  }
  // The shipped content, with an options table that sets 105 levels when asked for.
  std::vector<std::filesystem::path> assetRoots() const override {
    auto roots = GameSceneFixture::assetRoots();
    // Placed first so that its options table is found ahead of the shipped one.
    if (moreLevels) roots.insert(roots.begin(), std::filesystem::path(SWEETMATCH_TEST_DIR) / "game/fixtures/lobby105");
    return roots;
  }
  game::PopupManager* popups() { return game::PopupManager::Instance(); }
  void startLobby(std::optional<int> level = std::nullopt, bool spunToday = true) {
    // Stored before the start, which reads it; without a level the saved progress stands.
    if (level) engine->securePrefs().setInt("LocalGid", *level);
    if (spunToday) takeTodaysFreeSpin();
    startGame();
    ASSERT_TRUE(runUntil([] {
      auto* s = game::SceneControlManager::InstanceOrNull();
      return s && s->CurrentSceneType == game::SceneType::Lobby && !s->IsLoadingScene;
    })) << "the lobby never came";
    lobby = engine::World::current().findObjectOfType<game::SceneLobby>();
    ASSERT_NE(lobby, nullptr);
  }
  void restartOnSameData() {
    engine->flushStores();
    // Calls the engine's teardown directly, since this class's own TearDown would also clear a
    // pinned clock.
    EngineFixture::TearDown();
    resetLobbyStatics();
    start();
    engine->renderer().setDrawEnabled(false);
    engine::Device::setLanguageOverride(engine::SystemLanguage::English);
    game::registerFoundationComponents();
  }
  game::UIEpisodeItemList* row(int index) { return lobby->listObj.at(static_cast<size_t>(index)).get(); }
  // Closed rows hold no balls, so a level in a closed episode gives null.
  engine::GameObject* ball(int level) {
    for (auto& r : lobby->listObj)
      for (auto& b : r->listObjLevelBalls)
        if (b && b->name() == std::to_string(level)) return b.get();
    return nullptr;
  }
  static bool shown(engine::GameObject* obj, const char* child) {
    engine::GameObject* c = obj ? obj->findChild(child) : nullptr;
    return c && c->activeSelf();
  }
  static std::string text(engine::Text* t) { return t ? t->text() : "<none>"; }

  bool moreLevels = false;
  game::SceneLobby* lobby = nullptr;
};

}  // namespace lobby_test
