#include "game/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/pool/PoolRegistry.h"
#include "engine/render/Layers.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "game/bridges/PlatformBridges.h"
#include "game/cash/services/CashLayer.h"
#include "game/cash/services/CashServiceComponents.h"
#include "game/foundation/FoundationComponents.h"
#include "game/foundation/PoolManager.h"
#include "game/foundation/SaveLocalTable.h"
#include "game/foundation/SceneControlManager.h"
#include "game/foundation/SceneFirstLoad.h"
#include "game/editor/EngineDemo.h"
#include "game/editor/MapToolManager.h"
#include "game/foundation/PopupManager.h"
#include "game/board/BoardComponents.h"
#include "game/gamedata/MapDataHooks.h"
#include "game/level/LevelComponents.h"
#include "game/lobby/LobbyComponents.h"
#include "game/lobby/PlayerDataManager.h"
#include "game/lobby/UIManager.h"

namespace game {

namespace {

void registerGameComponents() {
  registerFoundationComponents();
  registerBoardComponents();
  registerLevelComponents();
  // The level scene's display has a camera of its own (the board's effects layer comes with the board).
  engine::Layers::define(8, "UIInGame");
  registerLobbyComponents();
  registerCashServiceComponents();
  MapDataHooks::isEditorScene = [] {
    auto* scenes = SceneControlManager::InstanceOrNull();
    return scenes && scenes->CurrentSceneType == SceneType::MapTool;
  };
  MapDataHooks::editorBoardDataLost = [] {
    PopupManager::Instance()->OpenCommonPopup(PopupType::PopupCommonAlarm, "Error", "Sorry, Map board data is lost");
    vantorra::bz::maptool::MapToolManager::Instance()->MapDataReset();
  };
}

// The first scene: the managers, the fade overlay and the popup layer stay for the run; its root
// object hands over to the lobby and goes with the first switch.
void buildFirstLoad(engine::Scene&) {
  auto* managers = engine::GameObject::create("SceneControlManager")->addComponent<SceneControlManager>();
  if (auto* overlay = engine::Templates::instantiate("UI/UISceneLoading"))
    managers->sceneChangeLoading = overlay->getComponent<UISceneLoading>();
  engine::Templates::instantiate("Popup/PopupLayer");
  // The player's progress starts first: its start loads the data tables the lobby reads.
  engine::GameObject::create("PlayerDataManager")->addComponent<PlayerDataManager>();
  engine::Templates::instantiate("UI/UIManager");
  engine::GameObject::create("SaveLocalTable")->addComponent<SaveLocalTable>();
  PlatformBridges::Create();
  engine::GameObject::create("SceneFirstLoad")->addComponent<SceneFirstLoad>();
  CashLayer::Create();
}

void buildLobby(engine::Scene&) { engine::Templates::instantiate("Lobby/SceneLobby"); }

// The pools shared by every level, loaded once before the first one.
void buildGamePool(engine::Scene&) {
  engine::PoolRegistry::current().create(PoolManager::kBlocks);
  engine::PoolRegistry::current().create(PoolManager::kGameEffect);
}

}  // namespace

void registerGameScenes(engine::SceneManager& scenes) {
  registerGameComponents();
  scenes.registerScene("FirstLoad", buildFirstLoad);
  // Build index 1: the title scene, which the shipped flow never asks for.
  scenes.registerScene("Title", [](engine::Scene&) {});
  scenes.registerScene(SceneControlManager::kSceneLobby, buildLobby);
  scenes.registerScene(SceneControlManager::kSceneGamePool, buildGamePool);
  scenes.registerScene(SceneControlManager::kSceneGame,
                       [](engine::Scene&) { engine::Templates::instantiate("Game/SceneGame"); });
  // Developer scenes come after the game's own, so they never take a game scene's build index.
  registerEngineDemoScene();
}

}  // namespace game
