#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/board/AnimationController.h"

namespace engine {
class Animator;
}

namespace game {

// Base of every idle-animated board piece: chips, blockers, crows and board decorations. When the
// piece starts, its animations freeze unless its kind runs freely; from then on it moves only when
// the animation controller calls PlayIdleAnimation.
class AnimationObject : public engine::Component {
 public:
  using IdleAnimationType = AnimationController::IdleAnimationType;

  engine::Ref<engine::Animator> animator;
  IdleAnimationType aniType = IdleAnimationType::None;

  virtual void PlayIdleAnimation(IdleAnimationType /*type*/, AnimationProperty& /*prop*/) {}
  const char* typeName() const override { return "AnimationObject"; }

 protected:
  void start() override;
  // Stops every particle system of the piece and its children for good.
  static void FreezeParticles(engine::GameObject* root);
};

}  // namespace game
