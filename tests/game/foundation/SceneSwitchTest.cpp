/*
 * These tests run the scene manager on small recording scenes, whose hooks and loads write into
 * one shared journal, so the order of a whole switch can be compared as a list of strings. The
 * fixture registers the scenes, loads the first one to get the manager, the fade overlay and the
 * popup layer, and then asks for switches. Most tests use switchTo(), which runs a switch to its
 * end and collects the overlay's fade states. Tests about the middle of a switch call LoadScene
 * themselves and look at each frame. Journal and fade states grow over all switches, so a test
 * clears them before the part it measures.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "engine/ui/EventSystem.h"
#include "GameSceneFixture.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/SceneControlManager.h"
#include "engine/store/PreferenceStore.h"
#include "game/bridges/AppEventManager.h"
#include "game/bridges/AppEventTempBox.h"
#include "game/lobby/PlayerDataManager.h"

using namespace game;

namespace {

// The scenes reach the journal through this pointer. It is null outside a running test, and note()
// then writes nothing.
std::vector<std::string>* gJournal = nullptr;

// A scene root that notes its hooks as "<label>:<hook>".
class RecordingScene : public SceneClass {
 public:
  std::string label;
  // Notes the start and then waits one frame, so the manager is given a show routine that does not
  // finish at once.
  engine::Routine OnSceneShow() override {
    note("show");
    co_await engine::nextFrame();
  }
  void OnSceneHideStart() override { note("hideStart"); }
  void OnSceneHideEnd() override { note("hideEnd"); }

 private:
  void note(const char* hook) {
    if (gJournal) gJournal->push_back(label + ":" + hook);
  }
};

class SceneSwitchTest : public foundation_test::GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    gJournal = &journal;
    auto& scenes = engine->scenes();
    scenes.registerScene("FirstLoad", [this](engine::Scene&) {
      auto* managers = engine::GameObject::create("SceneControlManager")->addComponent<SceneControlManager>();
      managers->sceneChangeLoading = engine::Templates::instantiate("UI/UISceneLoading")->getComponent<UISceneLoading>();
      engine::Templates::instantiate("Popup/PopupLayer");
      root("first");
    });
    scenes.registerScene("Title", [this](engine::Scene&) { root("title"); });
    scenes.registerScene("Lobby", [this](engine::Scene&) {
      journal.push_back("load:Lobby");
      // The handle is invalid unless a test sets it. soundStillPlaying starts as true, so a test
      // that expects false also fails if this line never ran.
      if (soundDuringLobbyLoad.valid()) soundStillPlaying = soundDuringLobbyLoad.isPlaying();
      // keepLobby is read while the lobby loads, so it has to be set before the first switch
      // there.
      root("lobby")->DontDestroyAtSceneChange = keepLobby;
    });
    scenes.registerScene("GamePool", [this](engine::Scene&) { journal.push_back("load:GamePool"); });
    scenes.registerScene("Game", [this](engine::Scene&) {
      journal.push_back("load:Game");
      root("game");
    });
    scenes.loadSceneAsync("FirstLoad", engine::LoadSceneMode::Single);
    // The load has to run before the manager built by FirstLoad can be given its kind. The rules
    // for the first switch depend on that kind.
    frames(2);
    manager()->CurrentSceneType = SceneType::FirstLoad;
  }
  void TearDown() override {
    // The journal belongs to this fixture, so the pointer is cleared before the fixture goes.
    gJournal = nullptr;
    GameSceneFixture::TearDown();
  }

  // The label is also the object's name, which lets a test recognise the current scene by its
  // name.
  RecordingScene* root(const std::string& label) {
    auto* scene = engine::GameObject::create(label)->addComponent<RecordingScene>();
    scene->label = label;
    return scene;
  }
  SceneControlManager* manager() { return SceneControlManager::Instance(); }
  UISceneLoading* overlay() { return manager()->sceneChangeLoading; }
  // Asks for a switch and runs it to its end, noting every fade state the overlay passed.
  void switchTo(SceneType type, SceneChangeEffect effect = SceneChangeEffect::Color) {
    manager()->LoadScene(type, effect, engine::Color::clear());
    ASSERT_TRUE(runUntil([&] {
      // Noted before the end of the switch is tested, so one state is added at each check, repeats
      // included.
      fadeStates.push_back(overlay()->CurFadeState);
      return !manager()->IsLoadingScene;
    })) << "the switch never ended";
  }
  bool passed(UISceneLoading::FadeState s) const { return std::find(fadeStates.begin(), fadeStates.end(), s) != fadeStates.end(); }

  std::vector<std::string> journal;
  std::vector<UISceneLoading::FadeState> fadeStates;
  bool keepLobby = false;
  engine::SoundHandle soundDuringLobbyLoad;
  bool soundStillPlaying = true;
};

}  // namespace

TEST_F(SceneSwitchTest, SwitchToTheCurrentKindDoesNothing) {
  switchTo(SceneType::Lobby);
  journal.clear();
  PopupManager::Instance()->Open(PopupType::PopupCommonInfo);
  manager()->LoadScene(SceneType::Lobby, SceneChangeEffect::Color, engine::Color::clear());
  EXPECT_FALSE(manager()->IsLoadingScene);
  // Longer than a whole fade-in, so a switch that was only put off would show up in the journal or
  // the fade state.
  frames(60);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(PopupManager::Instance()->CurrentPopupType, PopupType::PopupCommonInfo) << "no popup closing";
  EXPECT_EQ(overlay()->CurFadeState, UISceneLoading::FadeState::None);
}

TEST_F(SceneSwitchTest, FirstSwitchKeepsPopupsSkipsTheFadeInAndOnlyEndsTheHide) {
  PopupManager::Instance()->Open(PopupType::PopupCommonInfo);
  switchTo(SceneType::Lobby);
  // There is no "first:hideStart": the first switch skips the start of the hide along with the
  // fade-in.
  EXPECT_EQ(journal, (std::vector<std::string>{"first:hideEnd", "load:Lobby", "lobby:show"}));
  EXPECT_FALSE(passed(UISceneLoading::FadeState::FadeIn));
  EXPECT_TRUE(PopupManager::Instance()->IsOpenPopupNow()) << "the first switch closes no popups";
  EXPECT_EQ(manager()->CurrentSceneType, SceneType::Lobby);
  EXPECT_EQ(manager()->OldSceneType, SceneType::FirstLoad);
  EXPECT_EQ(manager()->CurrentScene->gameObject()->name(), "lobby");
}

TEST_F(SceneSwitchTest, ColourSwitchClosesPopupsFadesAndRunsTheHooksInOrder) {
  switchTo(SceneType::Lobby);
  PopupManager::Instance()->Open(PopupType::PopupCommonInfo);
  journal.clear();
  fadeStates.clear();
  switchTo(SceneType::Game);
  // The old scene is fully hidden before anything loads, and the pool comes before the level. The
  // show is last, once the new scene exists.
  EXPECT_EQ(journal, (std::vector<std::string>{"lobby:hideStart", "lobby:hideEnd", "load:GamePool", "load:Game",
                                               "game:show"}));
  EXPECT_TRUE(passed(UISceneLoading::FadeState::FadeIn));
  EXPECT_TRUE(passed(UISceneLoading::FadeState::FadeOut));
  EXPECT_FALSE(PopupManager::Instance()->IsOpenPopupNow());
  EXPECT_FALSE(overlay()->gameObject()->activeSelf()) << "the overlay goes once faded out";
  EXPECT_EQ(overlay()->ImageColorFade->color(), engine::Color::black()) << "an all-zero colour fades through black";
}

TEST_F(SceneSwitchTest, GamePoolLoadsOnlyBeforeTheFirstLevel) {
  switchTo(SceneType::Lobby);
  switchTo(SceneType::Game);
  switchTo(SceneType::Lobby);
  switchTo(SceneType::Game);
  std::vector<std::string> loads;
  for (auto& j : journal)
    if (j.rfind("load:", 0) == 0) loads.push_back(j);
  // Only the first level is preceded by the pool. The second visit to Game goes straight to
  // "load:Game".
  EXPECT_EQ(loads, (std::vector<std::string>{"load:Lobby", "load:GamePool", "load:Game", "load:Lobby", "load:Game"}));
  EXPECT_TRUE(manager()->isLoadGamePool);
}

TEST_F(SceneSwitchTest, SwitchingToTheLobbyStopsEffectsBeforeItLoads) {
  switchTo(SceneType::Lobby);
  switchTo(SceneType::Game);
  // Looping, because a sound that could end by itself would make the later check pass without
  // anyone stopping it.
  soundDuringLobbyLoad = engine->audio().play("BZ_ingame_sfx_15_loop", engine::SoundOptions().looping());
  ASSERT_TRUE(soundDuringLobbyLoad.isPlaying());
  switchTo(SceneType::Lobby);
  EXPECT_FALSE(soundStillPlaying);
}

TEST_F(SceneSwitchTest, KeptSceneComesBackWithoutALoadAndShowsAgain) {
  keepLobby = true;
  switchTo(SceneType::Lobby);
  // Kept to compare identity: the same address after the return means that the old lobby was shown
  // again and no new one was made.
  SceneClass* lobby = manager()->CurrentScene.get();
  switchTo(SceneType::Game);
  EXPECT_FALSE(lobby->gameObject()->activeSelf()) << "kept, only hidden";
  journal.clear();
  switchTo(SceneType::Lobby);
  EXPECT_EQ(manager()->CurrentScene.get(), lobby);
  EXPECT_TRUE(lobby->gameObject()->activeSelf());
  // The missing "load:Lobby" is the point: the kept lobby gets its show hook again without passing
  // through the loader.
  EXPECT_EQ(journal, (std::vector<std::string>{"game:hideStart", "game:hideEnd", "lobby:show"}));
}

TEST_F(SceneSwitchTest, WithoutAnEffectNoOverlayIsUsedAndTheSwitchEndsWithTheShow) {
  switchTo(SceneType::Lobby);
  fadeStates.clear();
  switchTo(SceneType::Game, SceneChangeEffect::None);
  EXPECT_FALSE(passed(UISceneLoading::FadeState::FadeIn));
  EXPECT_FALSE(passed(UISceneLoading::FadeState::FadeOut));
  EXPECT_EQ(journal.back(), "game:show");
}

TEST_F(SceneSwitchTest, PointerEventsAreOffForTheWholeSwitch) {
  switchTo(SceneType::Lobby);
  manager()->LoadScene(SceneType::Game, SceneChangeEffect::Color, engine::Color::clear());
  // Checked before any frame runs, so events have to be off by the time LoadScene returns.
  EXPECT_FALSE(engine->events().enabled());
  int framesOff = 0;
  ASSERT_TRUE(runUntil([&] {
    // The last check comes after the switch has ended, when events are on again, so only frames
    // within the switch are tested.
    if (manager()->IsLoadingScene) {
      ++framesOff;
      EXPECT_FALSE(engine->events().enabled());
    }
    return !manager()->IsLoadingScene;
  }));
  // The fades alone take about 28 and 38 frames, 66 together, so 50 cannot be reached with only
  // one of them.
  EXPECT_GT(framesOff, 50) << "a colour switch takes the fade-in and the fade-out";
  EXPECT_TRUE(engine->events().enabled());
}

TEST_F(SceneSwitchTest, ASecondSwitchWhileOneRunsWaitsForItAndTheLatestRequestWins) {
  switchTo(SceneType::Lobby);
  std::vector<std::string> lines;
  int hook = engine::Log::subscribe([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
  manager()->LoadScene(SceneType::Game, SceneChangeEffect::Color, engine::Color::clear());
  // Five frames are well inside the fade-in of about 28, so the switch to Game is still running
  // when the next two requests arrive.
  frames(5);
  manager()->LoadScene(SceneType::Lobby, SceneChangeEffect::Color, engine::Color::clear());
  manager()->LoadScene(SceneType::Title, SceneChangeEffect::Color, engine::Color::clear());
  // Both conditions are needed, since the manager may be idle between the two switches while Game
  // is still the current kind.
  ASSERT_TRUE(runUntil([&] { return manager()->CurrentSceneType == SceneType::Title && !manager()->IsLoadingScene; }));
  engine::Log::unsubscribe(hook);
  // A missing entry gets the index one past the last, so a "game:show" that never came cannot pass
  // as the earlier one.
  auto at = [&](const char* entry) { return std::find(journal.begin(), journal.end(), entry) - journal.begin(); };
  EXPECT_LT(at("game:show"), at("title:show")) << "the running switch ends first";
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "lobby:show"), 1) << "only the first lobby: the later request replaced it";
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](auto& l) { return l.find("waits") != std::string::npos; }));
}

// The way the new-level notice reloads the lobby: remove the scene being shown, then ask for it again,
// while the switch that brought it is still fading out.
TEST_F(SceneSwitchTest, RemovingTheSceneAndAskingForItAgainDuringTheFadeEndsWithTheScene) {
  switchTo(SceneType::Lobby);
  switchTo(SceneType::Game);
  manager()->LoadScene(SceneType::Lobby, SceneChangeEffect::Color, engine::Color::clear());
  // By the fade-out the new lobby is already in place, but the switch still counts as running.
  // That is the moment this test needs.
  ASSERT_TRUE(runUntil([&] { return overlay()->CurFadeState == UISceneLoading::FadeState::FadeOut; }));
  ASSERT_TRUE(manager()->IsLoadingScene);
  journal.clear();
  // Removing the lobby puts the previous kind back. Without that, the request below would ask for
  // the current kind, which does nothing.
  manager()->RemoveCurrentScene();
  manager()->LoadScene(SceneType::Lobby, SceneChangeEffect::None, engine::Color::clear());
  ASSERT_TRUE(runUntil([&] { return !manager()->IsLoadingScene && manager()->CurrentSceneType == SceneType::Lobby; }));
  frames(2);
  ASSERT_NE(manager()->CurrentScene.get(), nullptr) << "a lobby is there, not nothing";
  EXPECT_EQ(manager()->CurrentSceneType, SceneType::Lobby);
  // The journal was cleared after the first lobby had loaded, so this one load is the reload.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "load:Lobby"), 1);
  EXPECT_EQ(journal.back(), "lobby:show");
}

TEST_F(SceneSwitchTest, FadeRampsUpThenDownFromFullCover) {
  switchTo(SceneType::Lobby);
  manager()->LoadScene(SceneType::Game, SceneChangeEffect::Color, engine::Color::clear());
  std::vector<float> fadeIn, fadeOut;
  ASSERT_TRUE(runUntil([&] {
    float a = overlay()->currentPanel->alpha();
    if (overlay()->CurFadeState == UISceneLoading::FadeState::FadeIn) fadeIn.push_back(a);
    if (overlay()->CurFadeState == UISceneLoading::FadeState::FadeOut) fadeOut.push_back(a);
    return !manager()->IsLoadingScene;
  }));
  ASSERT_FALSE(fadeIn.empty());
  ASSERT_FALSE(fadeOut.empty());
  EXPECT_TRUE(std::is_sorted(fadeIn.begin(), fadeIn.end()));
  // Sorted when read from the back means that the cover never grows again during the fade-out.
  EXPECT_TRUE(std::is_sorted(fadeOut.rbegin(), fadeOut.rend()));
  EXPECT_GT(fadeOut.front(), 0.9f) << "the fade-out starts from a full cover";
  // 0.6 s in and 0.8 s out at 50 frames a second, each ending a little early (at 0.95 and 0.05).
  EXPECT_NEAR(static_cast<double>(fadeIn.size()), 28, 2);
  // 0.8 s x 0.95 x 50 gives 38 frames, and the same sum for 0.6 s gives 28.5. The slack of 2 takes
  // up rounding and the frames at either end.
  EXPECT_NEAR(static_cast<double>(fadeOut.size()), 38, 2);
}

TEST_F(SceneSwitchTest, RemoveCurrentSceneHidesItAndRestoresThePreviousKind) {
  switchTo(SceneType::Lobby);
  switchTo(SceneType::Game);
  engine::Ref<SceneClass> game = manager()->CurrentScene;
  journal.clear();
  manager()->RemoveCurrentScene();
  // Both hide hooks have run by the time the call returns, and the lobby gets no show: only the
  // kind goes back, not the scene.
  EXPECT_EQ(journal, (std::vector<std::string>{"game:hideStart", "game:hideEnd"}));
  EXPECT_EQ(manager()->CurrentSceneType, SceneType::Lobby);
  EXPECT_EQ(manager()->dicAllSceneClass.count(SceneType::Game), 0u);
  frames(1);
  EXPECT_FALSE(game) << "a scene that is not kept is destroyed";
}

// A first start at level 1 goes from the title straight into the level, booked as a level start.
TEST_F(SceneSwitchTest, AFirstStartAtLevelOneGoesIntoTheLevelAndBooksItsStart) {
  ASSERT_EQ(PlayerDataManager::Instance()->CurrentLevelNo, 1);
  auto* prefs = engine::PreferenceStore::currentOrNull();
  ASSERT_NE(prefs, nullptr);
  prefs->setInt("outmove1", 1);  // the advertisement continue was used on an earlier attempt
  // The count belongs to AppEventManager and not to this fixture, so the test compares the
  // difference.
  const int plays = AppEventManager::m_TempBox.sessionGamePlayCount;
  // Set by hand, because the detour into the level is tested for a switch that starts from the
  // title.
  manager()->CurrentSceneType = SceneType::Title;
  manager()->LoadScene(SceneType::Lobby, SceneChangeEffect::Color, engine::Color::clear());
  ASSERT_TRUE(runUntil([&] { return manager()->CurrentSceneType == SceneType::Game && !manager()->IsLoadingScene; }));
  // The default of -1 tells a value that was reset to 0 from a key that was removed.
  EXPECT_EQ(prefs->getInt("outmove1", -1), 0) << "the new attempt offers the advertisement continue again";
  EXPECT_EQ(AppEventManager::m_TempBox.sessionGamePlayCount, plays + 1);
}
