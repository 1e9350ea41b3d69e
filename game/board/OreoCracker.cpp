/*
 * Polls each frame for arrival at an exit, then runs a routine that empties the cell, counts the
 * goal piece a frame later and returns the cracker to the pool.
 */
#include "game/board/OreoCracker.h"

#include "engine/core/GameObject.h"
#include "game/board/BoardPools.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/level/GameMain.h"

namespace game {

void OreoCracker::awake() {
  Chip::awake();
  chipType = ChipType::OreoCracker;
  destroyable = false;
}

void OreoCracker::update() {
  Chip::update();
  if (!ReadyForCollectionAtExit(false)) return;
  destroing = true;
  startRoutine(CollectChip());
}

engine::Routine OreoCracker::CollectChip() {
  // This remaining count drops at once, one frame before DecreaseCollect runs.
  if (GameMain* gm = GameMain::main.get()) gm->targetBringDownRemainCount -= 1;
  ParentRemove();
  co_await engine::nextFrame();
  if (GameMain* gm = GameMain::main.get()) gm->DecreaseCollect(CollectBlockType::OreoCracker, true);
  BoardPools::Despawn(BoardPools::kBlocks, gameObject());
}

}  // namespace game
