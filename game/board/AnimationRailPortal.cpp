/*
 * Plays the idle by starting every particle system at or below the object, inactive ones included.
 */
#include "game/board/AnimationRailPortal.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"

namespace game {

void AnimationRailPortal::PlayIdleAnimation(IdleAnimationType, AnimationProperty&) {
  for (auto* ps : gameObject()->getComponentsInChildren<engine::ParticleSystem>(true)) ps->play(false);
}

}  // namespace game
