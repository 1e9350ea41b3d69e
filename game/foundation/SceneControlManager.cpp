/*
 * Runs one scene switch at a time as a routine spread over many frames. LoadScene either queues
 * the request or passes it to BeginSwitch, which turns input off, records the old scene and starts
 * SwitchRoutine. The routine hides the old scene, then reuses a kept root or loads a scene whose
 * root sets CurrentScene in its awake. FinishSwitch turns input back on and starts the queued
 * request. IsLoadingScene stays true from BeginSwitch to FinishSwitch, and dicAllSceneClass holds
 * the roots that can be reused.
 */
#include "game/foundation/SceneControlManager.h"

#include <utility>

#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/foundation/PopupManager.h"
#include "game/gamedata/MapData.h"
#include "game/level/GameMain.h"
#include "game/lobby/PlayerDataManager.h"

namespace game {

void SceneControlManager::LoadScene(SceneType newSceneType, SceneChangeEffect sceneChangeEffect,
                                    engine::Color fadeColor) {
  if (IsLoadingScene) {
    engine::Log::info("scene switch to " + std::to_string(static_cast<int>(newSceneType)) +
                      " waits for the running switch to end");
    // There is one slot, so a later request overwrites an earlier one: asking for Lobby and then
    // Game during a switch leaves just Game.
    queued_ = Request{newSceneType, sceneChangeEffect, fadeColor};
    return;
  }
  if (newSceneType == CurrentSceneType) return;
  BeginSwitch(newSceneType, sceneChangeEffect, fadeColor);
}

// Doesn't test IsLoadingScene itself: LoadScene does that, and SwitchRoutine relies on it to chain
// a second switch while the flag is still set.
void SceneControlManager::BeginSwitch(SceneType newSceneType, SceneChangeEffect effect, engine::Color fadeColor) {
  if (auto* events = engine::EventSystem::current()) {
    MainEventDispatcher = events;
    events->setEnabled(false);
  }
  // Must be saved before the load, since the new root's awake overwrites CurrentScene.
  OldScene = CurrentScene;
  OldSceneType = CurrentSceneType;
  // Marked at once, so a request in the same frame is refused before the routine has run.
  IsLoadingScene = true;
  startRoutine(SwitchRoutine(newSceneType, effect, fadeColor));
}

engine::Routine SceneControlManager::LoadAndWait(const char* sceneName) {
  auto op = engine::SceneManager::current().loadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
  // The lambda holds its own copy of op, so the operation can still be polled on later frames.
  co_await engine::until([op] { return op->isDone; });
}

engine::Routine SceneControlManager::LoadAndWait(int buildIndex) {
  auto op = engine::SceneManager::current().loadSceneAsync(buildIndex, engine::LoadSceneMode::Additive);
  co_await engine::until([op] { return op->isDone; });
}

void SceneControlManager::HideEnd(SceneClass* old) {
  if (!old) return;
  old->OnSceneHideEnd();
  // A kept root is only switched off and keeps its entry in dicAllSceneClass, so the next switch
  // to its kind reactivates it without a load.
  if (old->DontDestroyAtSceneChange) {
    old->gameObject()->setActive(false);
    return;
  }
  // The entry goes before the object does. A leftover key would make the count() test in
  // SwitchRoutine skip registering the next root of this kind.
  for (auto it = dicAllSceneClass.begin(); it != dicAllSceneClass.end();)
    it = it->second == old ? dicAllSceneClass.erase(it) : std::next(it);
  engine::destroy(old->gameObject());
  OldScene = nullptr;
}

engine::Routine SceneControlManager::SwitchRoutine(SceneType newSceneType, SceneChangeEffect effect,
                                                   engine::Color fadeColor) {
  IsLoadingScene = true;
  // Tested again after each wait, because the overlay may go away while the routine is suspended.
  engine::Ref<UISceneLoading> overlay(sceneChangeLoading);
  if (OldSceneType == SceneType::FirstLoad) {
    // The first switch has nothing to cover: straight to the hide end.
    HideEnd(OldScene.get());
    if (effect != SceneChangeEffect::None) co_await engine::nextFrame();
  } else {
    PopupManager::Instance()->CloseAllPopup(false);
    // An all-zero colour counts as no colour given and becomes opaque black, so the panel really
    // covers the scene.
    if (fadeColor.r == 0 && fadeColor.g == 0 && fadeColor.b == 0 && fadeColor.a == 0) fadeColor.a = 1;
    if (effect == SceneChangeEffect::None) {
      co_await engine::nextFrame();
    } else if (overlay) {
      co_await startRoutine(overlay->FadeIn(newSceneType, effect, {}, fadeColor));
      while (overlay && overlay->CurFadeState == UISceneLoading::FadeState::FadeIn) co_await engine::nextFrame();
      co_await engine::nextFrame();
    }
    if (SceneClass* old = OldScene.get()) old->OnSceneHideStart();
    HideEnd(OldScene.get());
    if (effect != SceneChangeEffect::None) co_await engine::nextFrame();
  }

  engine::Resources::unloadUnused();
  auto kept = dicAllSceneClass.find(newSceneType);
  if (kept != dicAllSceneClass.end() && kept->second) {
    // Nothing is loaded on this path, so the current scene and its type are set by hand.
    CurrentScene = kept->second;
    CurrentSceneType = newSceneType;
    kept->second->gameObject()->setActive(true);
    co_await engine::nextFrame();
  } else if (newSceneType == SceneType::Title) {
    co_await LoadAndWait(1);
    co_await engine::nextFrame();
  } else if (newSceneType == SceneType::Lobby) {
    if (auto* audio = engine::AudioManager::currentOrNull()) audio->stopAll();
    co_await LoadAndWait(kSceneLobby);
    co_await engine::nextFrame();
  } else if (newSceneType == SceneType::Game) {
    // The pool scene is loaded once, ahead of the first game scene; later switches to Game skip
    // it.
    if (!isLoadGamePool) {
      co_await LoadAndWait(kSceneGamePool);
      isLoadGamePool = true;
    }
    co_await LoadAndWait(kSceneGame);
    co_await engine::nextFrame();
  } else {
    co_await engine::nextFrame();
  }

  // After a load this is the root that registered itself in awake; on the reuse path it is the
  // kept one.
  if (SceneClass* scene = CurrentScene.get()) {
    if (!dicAllSceneClass.count(newSceneType)) dicAllSceneClass[newSceneType] = scene;
    CurrentSceneType = newSceneType;
    // A player still on level 1 who comes from the title goes straight on to the game: the lobby
    // is loaded, but its OnSceneShow is not run.
    if (newSceneType == SceneType::Lobby && OldSceneType == SceneType::Title &&
        PlayerDataManager::Instance()->CurrentLevelNo == 1) {
      MapData::main = std::make_shared<MapData>(1);
      GameMain::CompleteGameStart();
      // The new switch finishes the work, fade-out included.
      BeginSwitch(SceneType::Game, SceneChangeEffect::Color, engine::Color::clear());
      // Leaves without FinishSwitch, so input stays off and a queued request keeps waiting until
      // the chained switch ends.
      co_return;
    }
    // Awaited, so the fade-out starts only once the scene's own show routine is done.
    co_await scene->startRoutine(scene->OnSceneShow());
  }

  if (effect != SceneChangeEffect::None && overlay) {
    overlay->FadeOut({});
    while (overlay && overlay->CurFadeState == UISceneLoading::FadeState::FadeOut) co_await engine::nextFrame();
  }
  FinishSwitch();
}

void SceneControlManager::FinishSwitch() {
  // The stored pointer is compared with the current event system before it is used, so a
  // dispatcher that is no longer current is left alone.
  if (MainEventDispatcher && MainEventDispatcher == engine::EventSystem::current()) MainEventDispatcher->setEnabled(true);
  IsLoadingScene = false;
  // The flag must already be false here, or LoadScene would queue the request again. The exchange
  // empties the slot first, so the request runs once; if it names the scene that is now current,
  // LoadScene drops it.
  if (auto next = std::exchange(queued_, std::nullopt)) LoadScene(next->type, next->effect, next->fadeColor);
}

// Works at once, without fade, load or wait. Both hide hooks run in their usual order, then the
// current scene and type fall back to the recorded old ones; the old root is not activated here.
void SceneControlManager::RemoveCurrentScene() {
  SceneClass* scene = CurrentScene.get();
  if (scene) {
    scene->OnSceneHideStart();
    scene->OnSceneHideEnd();
    if (scene->DontDestroyAtSceneChange) {
      scene->gameObject()->setActive(false);
    } else {
      for (auto it = dicAllSceneClass.begin(); it != dicAllSceneClass.end();)
        it = it->second == scene ? dicAllSceneClass.erase(it) : std::next(it);
      engine::destroy(scene->gameObject());
    }
  }
  CurrentScene = OldScene;
  CurrentSceneType = OldSceneType;
}

void SceneControlManager::SetFirstMapToolSet(SceneClass* sceneObject) {
  // Registered like a loaded scene, so a later switch to MapTool finds this root and reactivates
  // it.
  dicAllSceneClass[SceneType::MapTool] = sceneObject;
  CurrentScene = sceneObject;
  CurrentSceneType = SceneType::MapTool;
}

}  // namespace game
