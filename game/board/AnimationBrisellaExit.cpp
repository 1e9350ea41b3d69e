/*
 * Plays the idle by firing the SetIdle trigger, or does nothing when no animator is held.
 */
#include "game/board/AnimationBrisellaExit.h"

#include "engine/anim/Animator.h"

namespace game {

void AnimationBrisellaExit::PlayIdleAnimation(IdleAnimationType, AnimationProperty&) {
  if (engine::Animator* a = animator.get()) a->setTrigger(AnimationController::IdleAnimationName);
}

}  // namespace game
