/*
 * Adds a second stage to the small candy's roll. When the roll stops, RemoveEffect starts a
 * routine that spawns the special, points it at the last cell, sets it off and, for the sweep and
 * the blast, waits until it is done. Only then does it run EndRollingBase, which the empty
 * EndRolling override keeps from happening earlier, so the cells held by the roll stay held
 * meanwhile.
 */
#include "game/board/combos/SmallCandyAfterMixEffect.h"

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"
#include "game/board/BoardPools.h"
#include "game/board/SimpleBomb.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/SpawnStringBlock.h"
#include "game/board/combos/HVBombMixEffect.h"
#include "game/board/combos/RainbowChipMixEffect.h"

namespace game {

namespace {

// Whether the piece is still the one handed out (a pool return ends its work).
bool StillOut(const engine::Ref<Chip>& chip, unsigned spawnCount) {
  engine::ObjectPool* pool = BoardPools::Get(BoardPools::kBlocks);
  // A pooled piece can be returned and handed out again during a wait, and the pointer would still
  // look good. The spawn count taken at the start tells the two uses apart.
  return chip && chip->SpawnCount() == spawnCount && pool && pool->isSpawned(chip->gameObject());
}

}  // namespace

template <class T>
T* SmallCandyAfterMixEffect::SpawnAfterChip(SpawnStringBlockType type) {
  engine::GameObject* go = SpawnStringBlock::GetSpawnBlockObject(type);
  T* chip = go ? go->getComponent<T>() : nullptr;
  if (!chip) {
    // A block that lacks the component goes straight back, or it would stay out of the pool with
    // no owner.
    BoardPools::Despawn(BoardPools::kBlocks, go);
    return nullptr;
  }
  // RemoveRollingVisuals stores this position, so it has to run before the special is spawned.
  go->transform().setPosition(rollingPosition_);
  chip->isCandyMix = true;
  chip->id = id;
  return chip;
}

// The template's body is in this source file, so subclasses elsewhere can link only against the
// types instantiated here. A further special needs its own line.
template HVBombMixEffect* SmallCandyAfterMixEffect::SpawnAfterChip<HVBombMixEffect>(SpawnStringBlockType);
template SimpleBomb* SmallCandyAfterMixEffect::SpawnAfterChip<SimpleBomb>(SpawnStringBlockType);
template RainbowChipMixEffect* SmallCandyAfterMixEffect::SpawnAfterChip<RainbowChipMixEffect>(SpawnStringBlockType);

void SmallCandyAfterMixEffect::onSpawned(engine::ObjectPool& pool) {
  SmallCandyMixEffect::onSpawned(pool);
  // Must follow the base call, which resets the flag to false.
  isAfterEffect = true;
}

void SmallCandyAfterMixEffect::RemoveEffect() { startRoutine(AfterEffect()); }

engine::Routine SmallCandyAfterMixEffect::AfterEffect() {
  RemoveRollingVisuals();
  Slot* last = lastPositionSlot.get();
  SlotForChip* holder = last ? last->slotForChip.get() : nullptr;
  Chip* made = holder ? GetAfterChipEffect() : nullptr;
  // The special works on the cell where the roll stopped without entering its holder.
  if (made) {
    // Set directly instead of through SetChip, so the holder keeps the chip it has. The specials'
    // routines may wait for a parentSlot before they work, as the rainbow sweep does.
    made->parentSlot = holder;
    const engine::Ref<Chip> chip = made;
    const unsigned spawned = made->SpawnCount();
    if (auto* sweep = dynamic_cast<RainbowChipMixEffect*>(made)) {
      // The sweep starts its own routine and hands out no handle, so its end is read from
      // destroingLock.
      sweep->StartMixEffect();
      while (StillOut(chip, spawned) && sweep->destroingLock) co_await engine::nextFrame();
    } else if (auto* cross = dynamic_cast<HVBombMixEffect*>(made)) {
      cross->StartMixEffect();
    } else {
      const engine::RoutineHandle blast = made->startRoutine(made->DestroyChipFunction());
      while (StillOut(chip, spawned) && blast.running()) co_await engine::nextFrame();
    }
  }
  // Without its special (no cell, no template) the effect still ends.
  isAfterEffect = false;
  // Gives this object back to the pool, so it has to stay the last step.
  EndRollingBase();
}

}  // namespace game
