/*
 * Counts hits on a jam jar and, when it is full, turns other candies on the board into its colour.
 * Ordinary hits go from BlockCrush to CrushedByNearSlot, which starts SpreadJam at zero; boosters
 * start SpreadJam directly. SpreadJam waits for the board, picks random targets and runs one
 * ThrowJamDrop for each. GameMain's SpewingCandyFactoryCount is raised while drops are thrown, and
 * the hit counter is refilled afterwards.
 */
#include "game/board/blockers/CandyFactory.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/Chip.h"
#include "game/board/SimpleChip.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/SpawnStringEffect.h"
#include "game/board/blockers/BlockerEffects.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/Utils.h"
#include "game/level/GameMain.h"

namespace game {

namespace {

using E = SpawnStringEffectType;

// Relies on the colour variants of an effect being consecutive in id order: id 5 gives the value
// five after the first.
E ByColour(E first, int id) { return static_cast<E>(static_cast<int>(first) + id); }

// Polls a condition every 0.1 s of game time until it holds.
engine::Routine PollUntil(std::function<bool()> condition) {
  while (!condition()) co_await engine::seconds(CandyFactory::kPollTime);
}

}  // namespace

void CandyFactory::Initialize() {
  if (Slot* s = slot.get()) s->gravity = false;
  needCreateCandyCount = CreateCount;
  RememberPlacedEvent();
}

void CandyFactory::Trigger(const char* name) {
  // Falls back to the Animator on this object when none is assigned, and does nothing without
  // either.
  if (engine::Animator* a = animator ? animator.get() : getComponent<engine::Animator>()) a->setTrigger(name);
}

void CandyFactory::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
  if (!TakeHitThisEvent()) return;
  CrushedByNearSlot();
}

void CandyFactory::CrushedByNearSlot() {
  GameMain* gm = GameMain::main.get();
  if (gm && gm->isGameResult) return;
  // With CreateCount 3, hits leave 2, 1 and 0, and the third starts the spread. A fourth gives -1
  // and is ignored until SpreadJam refills the counter.
  --needCreateCandyCount;
  if (needCreateCandyCount < 0) return;
  Trigger(kFillTrigger);
  SoundSFX::PlayCap(SFXIndex::JamFilling);
  if (needCreateCandyCount == 0) startRoutine(SpreadJam(false, false));
}

void CandyFactory::SpewCandyByBooster(Booster::BoosterType boosterType) {
  // The hammer spaces its drops by kIntervalTime; the candy pack releases them together.
  if (boosterType == Booster::BoosterType::Hammer) startRoutine(SpreadJam(true, true));
  if (boosterType == Booster::BoosterType::CandyPack) startRoutine(SpreadJam(true, false));
}

std::vector<Slot*> CandyFactory::SpreadCandidates() const {
  std::vector<Slot*> out;
  BoardManager* bm = BoardManager::main.get();
  if (!bm || !bm->slotGroup) return out;
  for (SimpleChip* chip : bm->slotGroup->getComponentsInChildren<SimpleChip>()) {
    SlotForChip* holder = chip->parentSlot.get();
    Slot* s = holder ? holder->slot.get() : nullptr;
    // Skips candies already of the jar's colour, those being destroyed, and slots that are absent,
    // blocked or marked isSafeObs.
    if (chip->id == SpewCandyID || chip->destroing || !s || s->GetBlock() || s->isSafeObs) continue;
    out.push_back(s);
  }
  return out;
}

engine::Routine CandyFactory::SpreadJam(bool isExplode, bool beInterval) {
  int m = 1;
  if (isExplode) {
    // At zero, hits that arrive during a boosted spread go negative and start no second one.
    needCreateCandyCount = 0;
    m = 2;
  }
  completeBombCandyFactory = false;
  if (engine::Animator* a = getComponent<engine::Animator>()) {
    // Drops a fill trigger still pending, so it can't fire after the explosion.
    a->resetTrigger(kFillTrigger);
    a->setTrigger(kExplodeTrigger);
  }
  BoardManager* bm = BoardManager::main.get();
  if (!GameMain::main || !bm || !bm->slotGroup) co_return;
  while (GameMain::main && !GameMain::main->canBombCandyFactory) co_await engine::nextFrame();
  // The polls also end when GameMain is gone, so the routine can't wait forever; it is looked up
  // again after them.
  engine::Routine idle = PollUntil([] { return !GameMain::main || GameMain::main->CanIWait(); });
  co_await std::move(idle);
  engine::Routine turn = PollUntil([] { return !GameMain::main || GameMain::main->CanISpewCandyFactory(); });
  co_await std::move(turn);
  GameMain* gm = GameMain::main.get();
  if (!gm) co_return;
  Trigger(kEndWaitTrigger);
  // Paired with the decrement after the throws; there is no early return between the two.
  ++gm->SpewingCandyFactoryCount;
  std::vector<Slot*> candidates = SpreadCandidates();
  co_await engine::seconds(engine::Random::range(0.01f, 0.1f));
  // Candidates may have gone during the wait; the drop checks its own target.
  std::vector<engine::Ref<Slot>> targets(candidates.begin(), candidates.end());
  // Shuffled so that taking the first entries is a random choice.
  Utils::Shuffle(&targets);
  engine::RoutineHandle last;
  // SpewCandyCount 3 gives three drops, or six when boosted; with four targets a boosted spread
  // throws four.
  for (size_t i = 0; i < static_cast<size_t>(SpewCandyCount * m) && i < targets.size(); ++i) {
    last = startRoutine(ThrowJamDrop(targets[i]));
    if (beInterval) co_await engine::seconds(kIntervalTime);
  }
  // Without targets no drop was started, the handle is invalid and the wait is skipped.
  if (last.valid()) co_await last;
  if (GameMain* now = GameMain::main.get()) now->SpewingCandyFactoryCount = std::max(0, now->SpewingCandyFactoryCount - 1);
  needCreateCandyCount = CreateCount;
  engine::Routine settle = PollUntil([] { return !GameMain::main || GameMain::main->CanIWait(); });
  co_await std::move(settle);
  // Hits during the settling wait may have filled the jar again. A zero means another spread has
  // been started, so the flag is left to that one.
  if (needCreateCandyCount != 0) completeBombCandyFactory = true;
  if (GameMain* now = GameMain::main.get()) now->SetBestMovesNull();
}

engine::Routine CandyFactory::ThrowJamDrop(engine::Ref<Slot> targetSlot) {
  // The target is held by reference and tested again after the flight, since it may disappear at
  // any wait.
  if (!targetSlot || !targetSlot->GetChip()) co_return;
  engine::Ref<engine::GameObject> drop = SpawnStringEffect::GetSpawnEffectObject(ByColour(E::JamShootRed, SpewCandyID));
  const engine::Vec3 factory = transform().position();
  const engine::Vec3 start = factory + engine::Vec3{0, 30, -1};
  engine::Vec3 target = targetSlot->transform().position();
  // The control point lies halfway across and 300 above the higher end: factory (100, 200) and
  // target (300, 50) give (200, 500).
  const engine::Vec3 control{(factory.x + target.x) / 2, std::max(factory.y, target.y) + kDropArcHeight, 0};
  if (drop) {
    // Listed so that onDestroy can return drops to the pool if the jar goes first.
    listObjDropEffect.push_back(drop);
    drop->transform().setPosition(start);
  }
  SoundSFX::PlayCap(SFXIndex::JamThrowing);
  // t serves as both seconds and curve parameter, which fits because kDropFlightTime is 1. Another
  // duration would need t divided by it.
  for (float t = 0; t < kDropFlightTime; t += engine::Time::deltaTime()) {
    if (engine::GameObject* d = drop.get()) d->transform().setPosition(Utils::Bezier(t, start, control, target));
    co_await engine::nextFrame();
  }
  if (engine::GameObject* d = drop.get()) BoardPools::Despawn(BoardPools::kGameEffect, d, kDropReturnDelay);
  Slot* s = targetSlot.get();
  BoardManager* bm = BoardManager::main.get();
  if (!s || !bm) co_return;
  BlockerEffects::Show(ByColour(E::JamSpreadRed, SpewCandyID), s->transform().position(), kSpreadEffectTime);
  SoundSFX::PlayCap(SFXIndex::JamDrop);
  // Read before the new chip is made, because afterwards the slot may hold the new one.
  Chip* old = s->GetChip();
  if (Chip* made = bm->GetNewSimpleChip(s->x, s->y, factory, SpewCandyID)) made->transform().setPosition(s->transform().position());
  // Returns the replaced chip if it is still active and no longer the slot's chip.
  if (old && old->gameObject()->activeSelf() && old != s->GetChip()) BoardPools::Despawn(BoardPools::kBlocks, old->gameObject());
}

void CandyFactory::onDestroy() {
  for (auto& drop : listObjDropEffect)
    if (drop) BoardPools::Despawn(BoardPools::kGameEffect, drop.get());
  listObjDropEffect.clear();
  BlockInterface::onDestroy();
}

}  // namespace game
