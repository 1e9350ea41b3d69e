/*
 * Marks a special candy as the rainbow bomb and supplies the effect object shown while one is
 * being made.
 */
#include "game/board/RainbowBomb.h"

#include "game/board/SpawnStringBlock.h"

namespace game {

void RainbowBomb::awake() {
  SpecialCandy::awake();
  chipType = ChipType::RainbowBomb;
  aniType = IdleAnimationType::Rainbow;
}

engine::GameObject* RainbowBomb::SpawnCreateEffect() {
  return SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::RainbowBombMake);
}

}  // namespace game
