/*
 * Puts one level's board on screen without the usual way in. LoadLevels fills the level tables,
 * Register ties the scene name to a level number, and loading that scene runs Build, which makes
 * the object tree. The board is not built there: a small component does it in its start, on the
 * first frame. The level reaches all of them through the shared MapData::main.
 */
#include "game/level/BoardPreviewScene.h"


#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "game/board/AnimationAssistant.h"
#include "game/board/AnimationController.h"
#include "game/board/BoardComponents.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/ContentAssistant.h"
#include "game/gamedata/MapData.h"
#include "game/level/GameMain.h"
#include "game/level/LevelTables.h"

namespace game {

namespace {

void MakeCamera(engine::GameObject* root) {
  engine::GameObject* go = engine::GameObject::create("BoardCamera", root);
  go->tag = "MainCamera";
  go->transform().setPosition({0, 0, -10});
  auto* cam = go->addComponent<engine::Camera>();
  // The board and its frame (about 640 units) fit across a portrait screen with a margin.
  cam->setOrthographicSize(600);
  cam->setBackgroundColor(engine::Color::rgba8(0x3a, 0x1f, 0x4d));
  engine::GameObject* bg = engine::GameObject::create("Background", go);
  bg->transform().setLocalPosition({0, 0, 20});
  bg->transform().setLocalScale({90, 5, 1});
  auto* sr = bg->addComponent<engine::SpriteRenderer>();
  sr->setSprite("bg_game");
  sr->setSortingOrder(-1000);
}

// Builds the board on the scene's first frame, once every object of the scene has woken.
class StartBoardOnFirstFrame : public engine::Component {
 protected:
  // Without a board manager or a level this quietly does nothing. The jelly is generated after
  // StartBoard, on the board that call has set up.
  void start() override {
    BoardManager* board = BoardManager::main.get();
    if (!board || !MapData::main) return;
    board->StartBoard();
    // The level's start flow would paint the first jelly after its goal message.
    if (MapData::main->target == GoalTarget::Jelly) board->GenerateJellyFirst();
  }
};

}  // namespace

bool BoardPreviewScene::LoadLevels(const std::string& levelFile, std::string& error) {
  return LevelTables::Load(levelFile, error);
}

// Fails before anything is touched: with no level or an empty board list, MapData::main keeps its
// old value and no object is made. The caller may pass null for error.
engine::GameObject* BoardPreviewScene::Build(std::shared_ptr<MapData> level, std::string* error) {
  if (!level || level->listBoardData.empty()) {
    if (error) *error = "the level has no board";
    return nullptr;
  }
  registerBoardComponents();
  // Set before any object is made, since the components below and the first-frame start read the
  // level from here.
  MapData::main = std::move(level);
  engine::GameObject* root = engine::GameObject::create(kSceneName);
  BoardPools::EnsurePools(root);
  MakeCamera(root);
  engine::GameObject::create("AnimationController", root)->addComponent<AnimationController>();
  engine::GameObject::create("AnimationAssistant", root)->addComponent<AnimationAssistant>();
  if (engine::GameObject* content = engine::Templates::instantiate("Board/ContentAssistant"))
    content->transform().setParent(&root->transform(), false);
  engine::GameObject::create("GameMain", root)->addComponent<GameMain>();
  engine::GameObject* board = engine::GameObject::create("BoardManager", root);
  board->addComponent<BoardManager>();
  board->addComponent<StartBoardOnFirstFrame>();
  return root;
}

void BoardPreviewScene::Register(engine::SceneManager& scenes, int level) {
  // The number is captured by value and looked up only when the scene loads, so the tables may be
  // filled after Register. An unknown level logs an error and leaves the scene empty.
  scenes.registerScene(kSceneName, [level](engine::Scene&) {
    if (!MapData::dicServerGameData.count(level)) {
      engine::Log::error("board preview: there is no level " + std::to_string(level));
      return;
    }
    std::string error;
    if (!Build(std::make_shared<MapData>(level), &error)) engine::Log::error("board preview: " + error);
  });
}

}  // namespace game
