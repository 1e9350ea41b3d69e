/*
 * Supplies the rainbow effects with their targets and looks after the glow and the looping sound
 * they keep while working. Candidates filters the board's pieces, MostCommonColour can pick a
 * colour from the result, and HoldersOf narrows it to the holders of that colour. Despawning the
 * effect releases both glow and sound, even if its routine never reached its end.
 */
#include "game/board/combos/RainbowMixBase.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/SpawnStringBlock.h"
#include "game/foundation/SoundSFX.h"

namespace game {

void RainbowMixBase::onDespawned(engine::ObjectPool& pool) {
  GiveBackRainbowUse();
  StopLoopSound();
  BombMixEffect::onDespawned(pool);
}

std::vector<Chip*> RainbowMixBase::Candidates(const std::function<bool(const Chip&)>& kind) {
  std::vector<Chip*> out;
  BoardManager* bm = BoardManager::main.get();
  if (!bm || !bm->slotGroup) return out;
  for (Chip* c : bm->slotGroup->getComponentsInChildren<Chip>()) {
    SlotForChip* holder = c->parentSlot.get();
    if (c->destroing || !holder || !kind(*c)) continue;
    // A holder without a slot passes; only a slot that says it can't be crushed rules its piece
    // out.
    if (Slot* s = holder->slot.get(); s && !s->canBeCrush) continue;
    out.push_back(c);
  }
  return out;
}

int RainbowMixBase::MostCommonColour(const std::vector<Chip*>& chips) {
  std::array<int, 6> counts{};
  for (const Chip* c : chips)
    if (c->id >= 0 && c->id < 6) ++counts[static_cast<size_t>(c->id)];
  // max_element returns the first of equal maxima, which gives a tie to the lower colour: counts
  // of 3, 5, 5, 0, 0, 0 yield colour 1.
  return static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

std::vector<engine::Ref<SlotForChip>> RainbowMixBase::HoldersOf(const std::vector<Chip*>& chips, int colour) {
  std::vector<engine::Ref<SlotForChip>> out;
  for (Chip* c : chips)
    if (c->id == colour) out.emplace_back(c->parentSlot.get());
  return out;
}

void RainbowMixBase::ShowRainbowUse() {
  GiveBackRainbowUse();
  rainbowUse_ = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::RainbowBombUse);
  if (engine::GameObject* use = rainbowUse_.get()) {
    use->transform().setPosition(transform().position());
    use->transform().setLocalScale(Chip::baseScale);
  }
}

void RainbowMixBase::GiveBackRainbowUse() {
  BoardPools::Despawn(BoardPools::kBlocks, rainbowUse_.get());
  // Cleared so that a later call, such as the one on despawn, doesn't return the same object
  // twice.
  rainbowUse_.reset();
}

void RainbowMixBase::StartLoopSound() {
  // A loop still playing is stopped first, or its handle would be overwritten and nothing could
  // stop it.
  StopLoopSound();
  loop_ = SoundSFX::Play(SFXIndex::RainbowBombLoop, true);
  SoundSFX::Play(SFXIndex::RainbowBombStart);
}

void RainbowMixBase::StopLoopSound() {
  loop_.stop();
  loop_ = {};
}

}  // namespace game
