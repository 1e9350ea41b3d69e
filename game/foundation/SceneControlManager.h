#pragma once
#include <map>
#include <optional>

#include "engine/core/Color.h"
#include "engine/ui/EventSystem.h"
#include "game/foundation/MonoSingleton.h"
#include "game/foundation/SceneChangeEffect.h"
#include "game/foundation/SceneClass.h"
#include "game/foundation/SceneType.h"
#include "game/foundation/UISceneLoading.h"

namespace game {

// Switches between the scene kinds: closes the popups, fades the overlay in, hides and removes the old
// scene, frees what nothing uses, loads the new scene additively, shows it and fades out.
class SceneControlManager : public MonoSingleton<SceneControlManager> {
 public:
  const char* typeName() const override { return "SceneControlManager"; }

  engine::Ref<SceneClass> CurrentScene;
  SceneType CurrentSceneType = SceneType::None;
  std::map<SceneType, engine::Ref<SceneClass>> dicAllSceneClass;
  bool isLoadGamePool = false;
  bool IsLoadingScene = false;
  engine::EventSystem* MainEventDispatcher = nullptr;
  engine::Ref<SceneClass> OldScene;
  SceneType OldSceneType = SceneType::None;
  UISceneLoading* sceneChangeLoading = nullptr;

  // Asks for a switch and returns at once. A request made while a switch runs waits for it to end
  // (the latest one wins), so a caller that removed the current scene still gets the scene it asked for.
  void LoadScene(SceneType newSceneType, SceneChangeEffect sceneChangeEffect = SceneChangeEffect::Color,
                 engine::Color fadeColor = engine::Color::clear());
  void RemoveCurrentScene();
  void SetFirstMapToolSet(SceneClass* sceneObject);

  // The registered scene names of the kinds that are loaded by name.
  static constexpr const char* kSceneLobby = "Lobby";
  static constexpr const char* kSceneGamePool = "GamePool";
  static constexpr const char* kSceneGame = "Game";

 private:
  void BeginSwitch(SceneType newSceneType, SceneChangeEffect effect, engine::Color fadeColor);
  engine::Routine SwitchRoutine(SceneType newSceneType, SceneChangeEffect effect, engine::Color fadeColor);
  engine::Routine LoadAndWait(const char* sceneName);
  engine::Routine LoadAndWait(int buildIndex);
  void HideEnd(SceneClass* old);
  void FinishSwitch();

  struct Request {
    SceneType type;
    SceneChangeEffect effect;
    engine::Color fadeColor;
  };
  std::optional<Request> queued_;
};

}  // namespace game
