/*
 * Turns two swapped pieces into one pooled effect chip and looks after the cells it occupies until
 * it ends. MixSwapped picks colours and hides the pieces, then Mix finds the template, closes both
 * cells, seats the effect and calls StartMixEffect. The shared helpers cover the work itself:
 * BeginWork raises the matching state, and Finish lowers it and opens destroingLock so that
 * DestroyChipFunction can return the effect to its pool. The table is shared by all pairs and must
 * be filled by Initialize first, while the held cells belong to each effect.
 */
#include "game/board/combos/BombMixEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/SpawnStringBlock.h"
#include "game/board/combos/LargeCandyMixEffect.h"
#include "game/board/combos/SmallCandyMixEffect.h"
#include "game/foundation/SoundSFX.h"
#include "game/gamedata/MapData.h"
#include "game/level/GameMain.h"

namespace game {

// The table is built on first use, so it doesn't depend on the order in which static objects are
// set up.
std::unordered_map<BombPair, SpawnStringBlockType>& BombMixEffect::table() {
  static std::unordered_map<BombPair, SpawnStringBlockType> pairs;
  return pairs;
}

const std::unordered_map<BombPair, SpawnStringBlockType>& BombMixEffect::data() { return table(); }

void BombMixEffect::Initialize() {
  // Repeated calls are harmless. Before the first one the table is empty, so ContainsPair gives
  // false and Mix returns without an effect.
  if (isInit) return;
  isInit = true;
  using C = ChipType;
  using T = SpawnStringBlockType;
  struct Row {
    C a, b;
    T effect;
  };
  static constexpr Row kRows[] = {
      {C::SimpleBomb, C::SimpleBomb, T::SimpleSimpleMixEffect},
      {C::VBomb, C::VBomb, T::HVBombMixEffect},
      {C::HBomb, C::HBomb, T::HVBombMixEffect},
      {C::HBomb, C::VBomb, T::HVBombMixEffect},
      {C::VBomb, C::SimpleBomb, T::SimpleVBombMixEffect},
      {C::HBomb, C::SimpleBomb, T::SimpleHBombMixEffect},
      {C::RainbowBomb, C::SimpleChip, T::RainbowChipMixEffect},
      {C::RainbowBomb, C::RainbowBomb, T::RainbowRainbowMixEffect},
      {C::RainbowBomb, C::SimpleBomb, T::RainbowSimpleMixEffect},
      {C::RainbowBomb, C::HBomb, T::RainbowHBombMixEffect},
      {C::RainbowBomb, C::VBomb, T::RainbowVBombMixEffect},
      {C::CandyChip, C::CandyChip, T::LargeCandyMixEffect},
      {C::CandyChip, C::HBomb, T::SmallCandyHVBombMixEffect},
      {C::CandyChip, C::VBomb, T::SmallCandyHVBombMixEffect},
      {C::CandyChip, C::SimpleBomb, T::SmallCandySimpleBombMixEffect},
      {C::CandyChip, C::RainbowBomb, T::SmallCandyRainbowBombMixEffect},
  };
  for (const Row& r : kRows) table().emplace(BombPair(r.a, r.b), r.effect);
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

void BombMixEffect::MixSwapped(Chip& a, Chip& b, Side swapDirection) {
  // With one rainbow bomb the effect works on its partner's colour; a candy chip's pair on the larger
  // of the two colours.
  const bool aRainbow = a.chipType == ChipType::RainbowBomb, bRainbow = b.chipType == ChipType::RainbowBomb;
  const bool candy = a.chipType == ChipType::CandyChip || b.chipType == ChipType::CandyChip;
  // The first id becomes the effect's colour, the second its sub id. A candy chip of id 2 with a
  // striped bomb of id 4 gives 4 and 2; a rainbow bomb swiped onto id 3 gives 3 first. If b is the
  // lone rainbow bomb, a's id is already first, and two rainbow bombs keep their order.
  int first = a.id, second = b.id;
  if (aRainbow && !bRainbow)
    first = b.id, second = a.id;
  else if (!bRainbow && candy)
    first = std::max(a.id, b.id), second = std::min(a.id, b.id);
  // Kinds and holders are taken before hiding, so Mix doesn't depend on what HideChip leaves in
  // the pieces.
  const ChipType kindA = a.chipType, kindB = b.chipType;
  engine::Ref<SlotForChip> holderA = a.parentSlot, holderB = b.parentSlot;
  a.HideChip(true);
  b.HideChip(true);
  Mix(kindA, kindB, holderB.get(), holderA.get(), first, second, swapDirection);
}

// On a jelly goal, one painted cell of the pair is enough to paint both; with neither painted
// nothing changes.
void BombMixEffect::PaintPairJelly(Slot* at, Slot* from) {
  if (!MapData::main || MapData::main->target != GoalTarget::Jelly || !at || !from) return;
  if (!at->IsPaintedJelly && !from->IsPaintedJelly) return;
  at->PaintJelly(true);
  from->PaintJelly(true);
}

void BombMixEffect::Mix(const BombPair& pair, SlotForChip* slot, SlotForChip* slotFrom, int targetId, int subId,
                        Side swapDirection) {
  auto it = data().find(pair);
  // This exit comes before any cell is closed, so nothing has to be resumed here.
  if (it == data().end() || !slot) return;
  Slot* at = slot->slot.get();
  Slot* from = slotFrom ? slotFrom->slot.get() : nullptr;
  PaintPairJelly(at, from);
  lockGravitySlot = at;
  lockGravitySlotFrom = from;
  // From here each closed cell needs a matching ResumeGravity, from the failure branch below or
  // from ReleaseHeldCells.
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
  // Set after spawning, because onSpawned clears these references. The static pair can't serve for
  // the release: the next Mix overwrites it while this effect may still be working.
  effect->heldSlot_ = at;
  effect->heldSlotFrom_ = from;
  // The holder, colour and sub id are in place before StartMixEffect, since Settle reads the
  // holder and CrushAsItem the ids.
  slot->SetChip(effect);
  effect->transform().setLocalPosition({0, 0, 0});
  effect->id = effect->targetId = targetId;
  effect->subId = subId;
  effect->StartMixEffect();
  if (pair == BombPair(ChipType::SimpleBomb, ChipType::CandyChip))
    SoundSFX::Play(SFXIndex::Fusion, false, 0.2f);
  else
    SoundSFX::PlayCap(SFXIndex::Fusion);
  if (auto* large = dynamic_cast<LargeCandyMixEffect*>(effect)) {
    // Both cells stay closed; the large candy lets them go once it has started.
    large->Rolling(swapDirection, at, from);
    return;
  }
  if (auto* small = dynamic_cast<SmallCandyMixEffect*>(effect)) {
    // Both cells open before the candy mix is made; the references are cleared too, so the release
    // at the effect's end does nothing more.
    effect->ReleaseHeldCells();
    small->CreateMix(swapDirection);
    return;
  }
  // The cell the swiped piece left refills soon; the effect's own cell stays closed until it ends.
  if (from) from->PauseGravity(0.24f);
}

void BombMixEffect::onSpawned(engine::ObjectPool& pool) {
  Chip::onSpawned(pool);
  // Locked from the start, so a destroy routine begun early waits until Finish opens the lock.
  destroingLock = true;
  // A pooled effect forgets its last use: its colours come from whoever makes it this time.
  id = targetId = subId = -1;
  canMove = false;
  heldSlot_.reset();
  heldSlotFrom_.reset();
}

void BombMixEffect::onDespawned(engine::ObjectPool& pool) {
  // A lock still set means Finish never ran, so the cells are released here instead of in
  // DestroyChipFunction.
  if (destroingLock) {
    destroingLock = false;
    ReleaseHeldCells();
  }
  Chip::onDespawned(pool);
}

void BombMixEffect::ReleaseHeldCells() {
  if (Slot* s = heldSlot_.get()) s->ResumeGravity();
  if (Slot* s = heldSlotFrom_.get()) s->ResumeGravity();
  // Dropping the references makes a second call do nothing, so an effect can't reopen a cell that
  // something else has closed since.
  heldSlot_.reset();
  heldSlotFrom_.reset();
}

engine::Routine BombMixEffect::DestroyChipFunction() {
  while (destroingLock) co_await engine::nextFrame();
  // The cells are released before the effect goes back to the pool, where its next spawn would
  // forget them.
  ReleaseHeldCells();
  if (!isCandyMix) ParentRemove();
  BoardPools::Despawn(BoardPools::kBlocks, gameObject());
}

BombMixEffect::Cell BombMixEffect::Settle() {
  Cell cell;
  SlotForChip* holder = parentSlot.get();
  // Without a holder the result is cell 0,0 without jelly and the effect stays where it is. A
  // holder without a slot moves the effect but leaves the same default cell.
  if (!holder) return cell;
  transform().setPosition(holder->transform().position());
  if (Slot* s = holder->slot.get()) {
    cell.x = s->x;
    cell.y = s->y;
    cell.jelly = s->IsPaintedJelly;
  }
  return cell;
}

BombMixEffect::Cell BombMixEffect::BeginWork() {
  const Cell cell = Settle();
  // Finish makes the matching IsMatching(false) call, so work begun here has to end there.
  IsMatching(true);
  CountEvent();
  return cell;
}

void BombMixEffect::CountEvent() {
  if (GameMain* gm = GameMain::main.get()) gm->EventCounter();
}

bool BombMixEffect::OnBoard(int x, int y) {
  BoardManager* bm = BoardManager::main.get();
  return bm && bm->boardData && bm->boardData->IsInside(x, y);
}

void BombMixEffect::CrushAsItem(int x, int y, Side side, bool jelly) const {
  if (BoardManager* bm = BoardManager::main.get())
    bm->SlotCrush(x, y, false, ScoreType::ChipCrushByItemBlock, true, 0, id, side, jelly, subId);
}

void BombMixEffect::FinalCrush(int x, int y, ScoreType scoreType) {
  if (BoardManager* bm = BoardManager::main.get()) bm->SlotCrush(x, y, false, scoreType, false, 0, -1, Side::Null, false, -1);
}

engine::GameObject* BombMixEffect::ShowEffect(engine::GameObject* fx, float life, engine::Vec3 offset) const {
  if (!fx) return nullptr;
  fx->transform().setPosition(transform().position() + offset);
  // Handed over with a delay, so the caller may still adjust the returned visual during its life.
  // A null visual passes through as null, which LayAcrossBoard accepts.
  BoardPools::Despawn(BoardPools::kGameEffect, fx, life);
  return fx;
}

void BombMixEffect::LayAcrossBoard(engine::GameObject* fx, const char* child, bool vertical) {
  engine::GameObject* line = fx ? fx->findChild(child) : nullptr;
  BoardManager* bm = BoardManager::main.get();
  if (!line || !bm || !bm->boardData) return;
  // The middle is the average of two opposite corner cells, so it doesn't matter which corner lies
  // higher: y of 200 and -120 gives 40. One axis changes; the other keeps the line on the effect's
  // own row or column.
  const engine::Vec3 first = bm->GetSlotPosition(0, 0);
  const engine::Vec3 last = bm->GetSlotPosition(bm->boardData->width - 1, bm->boardData->height - 1);
  engine::Vec3 p = line->transform().position();
  if (vertical)
    p.y = (first.y + last.y) / 2;
  else
    p.x = (first.x + last.x) / 2;
  line->transform().setPosition(p);
}

void BombMixEffect::Finish() {
  IsMatching(false);
  // Opened before the routine starts, so its waiting loop falls through at the first check.
  destroingLock = false;
  startRoutine(DestroyChipFunction());
}

}  // namespace game
