/*
 * Sets the chip's kind and idle animation, supplies its creation effect and takes it off the board
 * when crushed.
 */
#include "game/board/CandyChip.h"

#include "engine/core/GameObject.h"
#include "game/board/BoardPools.h"
#include "game/board/SpawnStringBlock.h"

namespace game {

void CandyChip::awake() {
  SpecialCandy::awake();
  chipType = ChipType::CandyChip;
  aniType = IdleAnimationType::SmallCandy;
}

engine::GameObject* CandyChip::SpawnCreateEffect() {
  return SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::SmallCandyMake);
}

void CandyChip::CrushCandyChip() {
  // The cell is emptied before the piece is pooled, so no slot keeps pointing at a pooled chip.
  ParentRemove();
  BoardPools::Despawn(BoardPools::kBlocks, gameObject());
}

}  // namespace game
