/*
 * Gives the particle systems found below this object one shared sorting layer and order at start.
 */
#include "game/foundation/ParticleEffectIncChildren.h"

#include "engine/anim/ParticleSystem.h"

namespace game {

void ParticleEffectIncChildren::start() {
  for (auto* ps : gameObject()->getComponentsInChildren<engine::ParticleSystem>()) {
    ps->setSortingLayerName(sortingLayer);
    ps->setSortingOrder(sortingOrder);
  }
}

}  // namespace game
