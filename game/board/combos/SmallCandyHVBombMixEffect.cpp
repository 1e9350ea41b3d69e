/*
 * Fills in the rolling candy's hooks for the line bomb mix: the opening effect, the stripes
 * attached to the rolling picture and the cross spawned where it stops.
 */
#include "game/board/combos/SmallCandyHVBombMixEffect.h"

#include "engine/core/GameObject.h"
#include "game/board/SpawnStringEffect.h"
#include "game/board/combos/HVBombMixEffect.h"

namespace game {

SmallCandyMixEffect::Make SmallCandyHVBombMixEffect::MakeEffect() {
  const int c = Colour();
  // Without a valid colour there is no effect to show, but the roll still waits the same 0.5 s.
  return {c < 0 ? nullptr : SpawnStringEffect::GetSpawnEffectObjectSmallCandyHVMixMake(c), kMakeTime, kMakeTime};
}

void SmallCandyHVBombMixEffect::AfterRollingObjectCreate() {
  const int c = Colour();
  AttachToRollingCandy(c < 0 ? nullptr : SpawnStringEffect::GetSpawnEffectObjectSmallCandyHVMixLine(c));
}

Chip* SmallCandyHVBombMixEffect::GetAfterChipEffect() {
  return SpawnAfterChip<HVBombMixEffect>(SpawnStringBlockType::CandyAfterMixEffectHVBomb);
}

}  // namespace game
