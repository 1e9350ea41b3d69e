/*
 * Sets the chip and idle types after the base awake and picks the make and crush effects by id;
 * the sweep itself runs in ColorLineBomb.
 */
#include "game/board/ColorHBomb.h"

#include "game/board/SpawnStringBlock.h"
#include "game/board/SpawnStringEffect.h"

namespace game {

void ColorHBomb::awake() {
  ColorLineBomb::awake();
  chipType = ChipType::HBomb;
  aniType = IdleAnimationType::ColorHVBomb;
}

engine::GameObject* ColorHBomb::SpawnCreateEffect() { return SpawnStringBlock::GetSpawnBlockObjectHBombMake(id); }

engine::GameObject* ColorHBomb::SpawnCrushEffect() { return SpawnStringEffect::GetSpawnEffectObjectHBombCrush(id); }

}  // namespace game
