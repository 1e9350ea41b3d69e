/*
 * Looks up the animator when a piece starts and brings the piece to rest, unless its kind is None
 * or loops freely.
 */
#include "game/board/AnimationObject.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"

namespace game {

void AnimationObject::start() {
  animator = getComponent<engine::Animator>();
  // Subclasses such as AnimationMilk set aniType in awake, which runs before start; a piece still
  // at None keeps moving.
  if (aniType == IdleAnimationType::None) return;
  if (AnimationController* controller = AnimationController::Instance();
      controller && controller->IsRegistedLoopAnimation(aniType))
    return;
  if (engine::Animator* a = animator.get(); a && a->layerIndex(AnimationController::NoAnimationName) >= 0)
    a->play(AnimationController::NoAnimationName, a->layerIndex(AnimationController::NoAnimationName));
  FreezeParticles(gameObject());
}

void AnimationObject::FreezeParticles(engine::GameObject* root) {
  if (!root) return;
  for (auto* ps : root->getComponentsInChildren<engine::ParticleSystem>(true)) {
    ps->main.playOnAwake = false;
    ps->main.looping = false;
    ps->stop(false, false);
  }
}

}  // namespace game
