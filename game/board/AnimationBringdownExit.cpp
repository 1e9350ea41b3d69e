/*
 * Plays the idle by restarting every tween at or below the object, whether active or not.
 */
#include "game/board/AnimationBringdownExit.h"

#include "engine/anim/TweenAnimation.h"
#include "engine/core/GameObject.h"

namespace game {

void AnimationBringdownExit::PlayIdleAnimation(IdleAnimationType, AnimationProperty&) {
  for (auto* t : gameObject()->getComponentsInChildren<engine::TweenAnimation>(true)) t->restart();
}

}  // namespace game
