/*
 * Sets the particle system's sorting at start, then may destroy the object after duration plus
 * longest lifetime: 2 s and 1.5 s give 3.5 s.
 */
#include "game/foundation/ParticleEffect.h"

#include "engine/core/World.h"

namespace game {

void ParticleEffect::start() {
  ps = getComponent<engine::ParticleSystem>();
  if (!ps) return;
  ps->setSortingLayerName(sortingLayer);
  ps->setSortingOrder(sortingOrder);
  if (killAfterLifetime) startRoutine(KillAfter(ps->main.duration + ps->main.startLifetime.max));
}

engine::Routine ParticleEffect::KillAfter(float seconds) {
  co_await engine::seconds(seconds);
  engine::destroy(gameObject());
}

}  // namespace game
