/*
 * Hangs a glow on the candy once it rolls and spawns the colour sweep as the chip that follows.
 * The glow sits in one reference, which both the hand-over and the return to the pool clear.
 */
#include "game/board/combos/SmallCandyRainbowBombMixEffect.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/board/combos/RainbowChipMixEffect.h"

namespace game {

// With no rolling candy or no template name the candy rolls on without a glow.
void SmallCandyRainbowBombMixEffect::AfterRollingObjectCreate() {
  engine::GameObject* roll = objRollingCandy.get();
  if (!roll || TemplateRollingEffect.empty()) return;
  if (engine::GameObject* glow = engine::Templates::instantiate(TemplateRollingEffect, roll)) {
    glow->transform().setLocalPosition({0, 0, 0});
    objRollingEffect = glow;
  }
}

void SmallCandyRainbowBombMixEffect::DropRollingEffect() {
  if (engine::GameObject* glow = objRollingEffect.get()) engine::destroy(glow);
  objRollingEffect.reset();
}

Chip* SmallCandyRainbowBombMixEffect::GetAfterChipEffect() {
  // The glow went with the rolling candy's block; it must not ride on that block's next use.
  DropRollingEffect();
  return SpawnAfterChip<RainbowChipMixEffect>(SpawnStringBlockType::RainbowChipMixEffect);
}

// Covers an effect despawned before it made its after-chip; after a normal end the reference is
// already empty and the drop does nothing.
void SmallCandyRainbowBombMixEffect::onDespawned(engine::ObjectPool& pool) {
  DropRollingEffect();
  SmallCandyAfterMixEffect::onDespawned(pool);
}

}  // namespace game
