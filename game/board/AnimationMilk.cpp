/*
 * Plays every particle system at or below the object as the idle, and at start also freezes those
 * under milk unless the kind loops.
 */
#include "game/board/AnimationMilk.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"

namespace game {

void AnimationMilk::start() {
  AnimationObject::start();
  if (milk && !AnimationController::Instance()->IsRegistedLoopAnimation(aniType)) FreezeParticles(milk.get());
}

void AnimationMilk::PlayIdleAnimation(IdleAnimationType, AnimationProperty&) {
  for (auto* ps : gameObject()->getComponentsInChildren<engine::ParticleSystem>(true)) ps->play(false);
}

}  // namespace game
