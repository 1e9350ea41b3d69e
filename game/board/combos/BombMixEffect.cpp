#include "game/board/combos/BombMixEffect.h"

#include "engine/core/GameObject.h"
#include "game/board/BoardPools.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/SpawnStringBlock.h"
#include "game/foundation/SoundSFX.h"
#include "game/gamedata/MapData.h"

namespace game {

std::unordered_map<BombPair, SpawnStringBlockType>& BombMixEffect::table() {
  static std::unordered_map<BombPair, SpawnStringBlockType> pairs;
  return pairs;
}

const std::unordered_map<BombPair, SpawnStringBlockType>& BombMixEffect::data() { return table(); }

void BombMixEffect::Initialize() {
  if (isInit) return;
  isInit = true;
  // The pairs whose effects are built; two specials swapped together still swap as plain candies.
  table().emplace(BombPair(ChipType::RainbowBomb, ChipType::SimpleChip), SpawnStringBlockType::RainbowChipMixEffect);
}

bool BombMixEffect::ContainsPair(const BombPair& pair) {
  // Two plain candies never combine; the move search asks for every pair.
  if (pair.a == ChipType::SimpleChip && pair.b == ChipType::SimpleChip) return false;
  return data().count(pair) > 0;
}

void BombMixEffect::Mix(ChipType pa, ChipType pb, SlotForChip* slot, SlotForChip* slotFrom, int targetId, int subId,
                        Side swapDirection) {
  Mix(BombPair(pa, pb), slot, slotFrom, targetId, subId, swapDirection);
}

void BombMixEffect::Mix(const BombPair& pair, SlotForChip* slot, SlotForChip* slotFrom, int targetId, int subId,
                        Side /*swapDirection*/) {
  auto it = data().find(pair);
  if (it == data().end() || !slot) return;
  Slot* at = slot->slot.get();
  Slot* from = slotFrom ? slotFrom->slot.get() : nullptr;
  if (MapData::main && MapData::main->target == GoalTarget::Jelly && at && from &&
      (at->IsPaintedJelly || from->IsPaintedJelly)) {
    at->PaintJelly(true);
    from->PaintJelly(true);
  }
  lockGravitySlot = at;
  lockGravitySlotFrom = from;
  if (at) at->PauseGravity(0);
  if (from) from->PauseGravity(0);
  engine::GameObject* go = SpawnStringBlock::GetSpawnBlockObject(it->second);
  auto* effect = go ? go->getComponent<BombMixEffect>() : nullptr;
  if (!effect) {
    // Without its effect the pair would leave two empty, closed cells behind.
    BoardPools::Despawn(BoardPools::kBlocks, go);
    if (at) at->ResumeGravity();
    if (from) from->ResumeGravity();
    return;
  }
  slot->SetChip(effect);
  effect->transform().setLocalPosition({0, 0, 0});
  effect->id = effect->targetId = targetId;
  effect->subId = subId;
  effect->StartMixEffect();
  SoundSFX::PlayCap(SFXIndex::Fusion);
  if (from) from->PauseGravity(0.24f);
}

void BombMixEffect::onSpawned(engine::ObjectPool& pool) {
  Chip::onSpawned(pool);
  destroingLock = true;
}

void BombMixEffect::onDespawned(engine::ObjectPool& pool) {
  if (destroingLock) {
    destroingLock = false;
    if (Slot* s = lockGravitySlot.get()) s->ResumeGravity();
    if (Slot* s = lockGravitySlotFrom.get()) s->ResumeGravity();
  }
  Chip::onDespawned(pool);
}

engine::Routine BombMixEffect::DestroyChipFunction() {
  while (destroingLock) co_await engine::nextFrame();
  if (Slot* s = lockGravitySlot.get()) s->ResumeGravity();
  if (Slot* s = lockGravitySlotFrom.get()) s->ResumeGravity();
  if (!isCandyMix) ParentRemove();
  BoardPools::Despawn(BoardPools::kBlocks, gameObject());
}

}  // namespace game
