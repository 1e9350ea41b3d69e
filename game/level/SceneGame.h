#pragma once
#include <string>

#include "game/foundation/SceneClass.h"

namespace engine {
class GameObject;
}

namespace game {

// Root of the level scene: when shown it makes the play pool and starts the level; when hidden it
// removes the board and gives every pooled piece back.
class SceneGame : public SceneClass {
 public:
  const char* typeName() const override { return "SceneGame"; }

  engine::GameObject* ObjPoolGameCharacterEffectDovode = nullptr;
  engine::GameObject* ObjPoolGameCharacterEffectWitch = nullptr;
  engine::GameObject* ObjPoolGamePlaying = nullptr;
  std::string TemplateGamePlayingPool;

  engine::Routine OnSceneShow() override;
  void OnSceneHideStart() override;
  void OnSceneHideEnd() override;
};

}  // namespace game
