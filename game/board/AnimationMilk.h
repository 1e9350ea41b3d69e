#pragma once
#include "engine/core/Object.h"
#include "game/board/AnimationObject.h"

namespace engine {
class GameObject;
}

namespace game {

// A milk decoration: its particles (and those of its milk child) play as its idle.
class AnimationMilk : public AnimationObject {
 public:
  engine::Ref<engine::GameObject> milk;

  const char* typeName() const override { return "AnimationMilk"; }
  void PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) override;

 protected:
  void awake() override { aniType = IdleAnimationType::MIlk; }
  void start() override;
};

}  // namespace game
