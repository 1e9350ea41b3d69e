/*
 * Sets the chip and idle types after the base awake and picks the make and crush effects by id;
 * ColorLineBomb, built as not horizontal, does the sweep.
 */
#include "game/board/ColorVBomb.h"

#include "game/board/SpawnStringBlock.h"
#include "game/board/SpawnStringEffect.h"

namespace game {

void ColorVBomb::awake() {
  ColorLineBomb::awake();
  chipType = ChipType::VBomb;
  aniType = IdleAnimationType::ColorHVBomb;
}

engine::GameObject* ColorVBomb::SpawnCreateEffect() { return SpawnStringBlock::GetSpawnBlockObjectVBombMake(id); }

engine::GameObject* ColorVBomb::SpawnCrushEffect() { return SpawnStringEffect::GetSpawnEffectObjectVBombCrush(id); }

}  // namespace game
