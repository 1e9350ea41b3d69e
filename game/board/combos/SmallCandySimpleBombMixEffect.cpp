/*
 * Supplies the visuals in the candy's colour for the make and the roll, and spawns a bomb as the
 * chip that follows.
 */
#include "game/board/combos/SmallCandySimpleBombMixEffect.h"

#include "engine/core/GameObject.h"
#include "game/board/SimpleBomb.h"
#include "game/board/SpawnStringEffect.h"

namespace game {

// A candy without a colour gets no visual, but life and wait stay at kMakeTime, so the timing is
// the same.
SmallCandyMixEffect::Make SmallCandySimpleBombMixEffect::MakeEffect() {
  const int c = Colour();
  return {c < 0 ? nullptr : SpawnStringEffect::GetSpawnEffectObjectSmallCandyBombMixMake(c), kMakeTime, kMakeTime};
}

void SmallCandySimpleBombMixEffect::AfterRollingObjectCreate() {
  const int c = Colour();
  AttachToRollingCandy(c < 0 ? nullptr : SpawnStringEffect::GetSpawnEffectObjectSmallCandyBombMixLine(c));
}

Chip* SmallCandySimpleBombMixEffect::GetAfterChipEffect() {
  return SpawnAfterChip<SimpleBomb>(SpawnStringBlockType::CandyAfterMixEffectBomb);
}

}  // namespace game
