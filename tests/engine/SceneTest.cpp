/*
 * Registers three small scenes with builder functions, then loads and unloads them and checks
 * which objects exist and when an operation reports done. Requests for known scenes take effect as
 * frames run, so the tests advance the engine before they look. Recorder components write their
 * hooks into a shared journal, which gives the order of events.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

using namespace engine;
using testing_support::Journal;
using testing_support::Recorder;

class SceneTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    // Must come first, since the registrations below need the engine it sets up.
    EngineFixture::SetUp();
    auto& s = engine->scenes();
    // The order of registration gives the build index: First is 0, Lobby 1 and Keeper 2.
    s.registerScene("First", [this](Scene&) { GameObject::create("FirstRoot")->addComponent<Recorder>(j, "first"); });
    s.registerScene("Lobby", [this](Scene&) {
      auto* root = GameObject::create("LobbyRoot");
      GameObject::create("Map", root)->addComponent<Recorder>(j, "map");
    });
    s.registerScene("Keeper", [](Scene&) { dontDestroyOnLoad(GameObject::create("Kept")); });
  }
  Journal j;
};

TEST_F(SceneTest, LoadRunsTheBuilderInALaterFrameAndThenIsDone) {
  auto op = engine->scenes().loadSceneAsync("Lobby");
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(GameObject::findByName("LobbyRoot"), nullptr);
  frames(1);
  EXPECT_TRUE(op->isDone);
  ASSERT_NE(GameObject::findByName("LobbyRoot/Map"), nullptr);
  // Hooks ran once the whole scene existed; start in the same frame.
  EXPECT_EQ(j, (Journal{"map:awake", "map:onEnable", "map:start()", "map:update@1", "map:lateUpdate@1"}));
  EXPECT_EQ(engine->scenes().getSceneByName("Lobby")->buildIndex, 1);
  EXPECT_EQ(engine->scenes().sceneNameAt(0), "First");
}

TEST_F(SceneTest, AdditiveScenesCoexistAndUnloadDestroysOnlyItsRoots) {
  engine->scenes().loadSceneAsync("First");
  engine->scenes().loadSceneAsync("Lobby");
  frames(1);
  auto op = engine->scenes().unloadSceneAsync("Lobby");
  frames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(GameObject::findByName("LobbyRoot"), nullptr);
  EXPECT_NE(GameObject::findByName("FirstRoot"), nullptr);
  EXPECT_EQ(engine->scenes().loadedScenes().size(), 1u);
}

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsSurvivors) {
  engine->scenes().loadSceneAsync("First");
  engine->scenes().loadSceneAsync("Keeper");
  frames(1);
  engine->scenes().loadSceneAsync("Lobby", LoadSceneMode::Single);
  frames(2);
  EXPECT_EQ(GameObject::findByName("FirstRoot"), nullptr);
  // The builder marked this object with dontDestroyOnLoad, so it outlives the scene that made it.
  EXPECT_NE(GameObject::findByName("Kept"), nullptr);
  EXPECT_NE(GameObject::findByName("LobbyRoot"), nullptr);
  EXPECT_EQ(engine->scenes().activeScene()->name, "Lobby");
}

TEST_F(SceneTest, UnloadFreesUnusedResourcesAfterTheObjectsAreGone) {
  bool rootGoneWhenFreed = false;
  // The flag starts as false, so the test also fails if the unloader is not called at all.
  int id = Resources::addUnloader([&] { rootGoneWhenFreed = GameObject::findByName("LobbyRoot") == nullptr; });
  engine->scenes().loadSceneAsync("Lobby");
  frames(1);
  engine->scenes().unloadSceneAsync("Lobby");
  frames(1);
  // The unloader refers to a local variable and must not stay registered after the test.
  Resources::removeUnloader(id);
  EXPECT_TRUE(rootGoneWhenFreed);
}

TEST_F(SceneTest, UnknownSceneIsRefusedAndDoneAtOnce) {
  auto op = engine->scenes().loadSceneAsync("Nowhere");
  EXPECT_TRUE(op->isDone);
  // An index with no registered scene is refused like an unknown name.
  EXPECT_TRUE(engine->scenes().loadSceneAsync(42)->isDone);
  frames(1);
  EXPECT_TRUE(engine->scenes().loadedScenes().empty());
}

TEST_F(SceneTest, ObjectsMadeOutsideABuilderJoinTheActiveScene) {
  engine->scenes().loadSceneAsync("Lobby");
  frames(1);
  auto* loose = GameObject::create("Loose");
  EXPECT_EQ(loose->sceneId(), engine->scenes().activeScene()->id);
  // The loose object carries the id of this scene, so it goes with it and the pointer must not be
  // used afterwards.
  engine->scenes().unloadSceneAsync("Lobby");
  frames(1);
  EXPECT_EQ(GameObject::findByName("Loose"), nullptr);
}
