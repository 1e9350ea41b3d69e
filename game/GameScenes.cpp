#include "game/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/editor/EngineDemo.h"

namespace game {

void registerGameScenes(engine::SceneManager& scenes) {
  // The first scene; its root grows into the start-up as the foundation lands.
  scenes.registerScene("FirstLoad", [](engine::Scene&) { engine::GameObject::create("FirstLoad"); });
  // Developer scenes come after the game's own, so they never take a game scene's build index.
  registerEngineDemoScene();
}

}  // namespace game
