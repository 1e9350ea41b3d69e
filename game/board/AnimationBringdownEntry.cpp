/*
 * Plays the idle by restarting every tween on the object and its children, inactive ones included.
 */
#include "game/board/AnimationBringdownEntry.h"

#include "engine/anim/TweenAnimation.h"
#include "engine/core/GameObject.h"

namespace game {

void AnimationBringdownEntry::PlayIdleAnimation(IdleAnimationType, AnimationProperty&) {
  for (auto* t : gameObject()->getComponentsInChildren<engine::TweenAnimation>(true)) t->restart();
}

}  // namespace game
