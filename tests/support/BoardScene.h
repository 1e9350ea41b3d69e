#pragma once
// The board alone, for the board's tests and benchmarks: the pools, a camera, the level controller
// and the board manager, without the level scene's display or start flow. The level's first board is
// built on the scene's first frame.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "game/board/AnimationAssistant.h"
#include "game/board/AnimationController.h"
#include "game/board/BoardComponents.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/gamedata/MapData.h"
#include "game/level/GameMain.h"

namespace testing_support {

class BoardScene {
 public:
  // The scene's root, or null (and a message) when the level has no board.
  static engine::GameObject* Build(std::shared_ptr<game::MapData> level, std::string* error = nullptr) {
    if (!level || level->listBoardData.empty()) {
      if (error) *error = "the level has no board";
      return nullptr;
    }
    game::registerBoardComponents();
    game::MapData::main = std::move(level);
    engine::GameObject* root = engine::GameObject::create("BoardScene");
    game::BoardPools::EnsurePools(root);
    engine::GameObject* camera = engine::GameObject::create("BoardCamera", root);
    camera->tag = "MainCamera";
    camera->transform().setPosition({0, 0, -10});
    camera->addComponent<engine::Camera>()->setOrthographicSize(570);
    engine::GameObject::create("AnimationController", root)->addComponent<game::AnimationController>();
    engine::GameObject::create("AnimationAssistant", root)->addComponent<game::AnimationAssistant>();
    if (engine::GameObject* content = engine::Templates::instantiate("Board/ContentAssistant"))
      content->transform().setParent(&root->transform(), false);
    engine::GameObject::create("GameMain", root)->addComponent<game::GameMain>();
    engine::GameObject* board = engine::GameObject::create("BoardManager", root);
    board->addComponent<game::BoardManager>();
    board->addComponent<StartBoardOnFirstFrame>();
    return root;
  }

 private:
  // Builds the board once every object of the scene has woken.
  class StartBoardOnFirstFrame : public engine::Component {
   protected:
    void start() override {
      game::BoardManager* board = game::BoardManager::main.get();
      if (!board || !game::MapData::main) return;
      board->StartBoard();
      // The level's start flow would paint the first jelly after its goal message.
      if (game::MapData::main->target == game::GoalTarget::Jelly) board->GenerateJellyFirst();
    }
  };
};

}  // namespace testing_support
