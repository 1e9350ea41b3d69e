/*
 * Runs the bag's turn: skip it if stunned, otherwise end the stun effect, count up, and at the set
 * count throw a chocolate jail onto a random plain candy. Hits and the hammer arrive at other
 * times and work through the flags isStunned and isCrushed, which the turn reads. While
 * shotRoutine is running they set their flag and leave the pictures alone; the shot itself plays a
 * pending break when it is done, and a pending stun costs the next turn.
 */
#include "game/board/blockers/PastryBag.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/Chip.h"
#include "game/board/SimpleChip.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/SlotGravity.h"
#include "game/board/SpawnStringEffect.h"
#include "game/board/blockers/BlockerEffects.h"
#include "game/board/blockers/ChocolateJail.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/Utils.h"
#include "game/level/GameMain.h"
#include "game/level/PlayHold.h"

namespace game {

namespace {

using E = SpawnStringEffectType;

bool IsKeptOff(IBlockType t) {
  return t == IBlockType::ChocolateJail || t == IBlockType::GreenSlime || t == IBlockType::GreenSlimeChild;
}

}  // namespace

engine::Vec3 PastryBag::EffectPosition() const { return transform().position() + effectPosOffset; }

void PastryBag::Initialize() {
  // The offset is added to the current position, so a second call would shift the bag again.
  transform().setPosition(transform().position() + PosOffset);
  if (Slot* s = slot.get()) s->gravity = false;
  aniType = IdleAnimationType::PastryBag;
}

// A hit stuns the bag. It does not clear its cell in the board data: the bag stays and keeps working,
// and a cell read as empty would offer the move search swaps that cannot be made.
void PastryBag::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
  if (BlockerEffects::HammerInUse() || isStunned || isCrushed) return;
  startRoutine(StunnedByCrush());
}

engine::Routine PastryBag::StunnedByCrush() {
  isStunned = true;
  // The flag above is enough to cost a turn. The effect is left out during a shot, which shows and
  // hides the same sprites, and when the stun loop is still up from an earlier hit.
  if (shotRoutine.running() || mObjCrushedEffect) co_return;
  ShowSprites(false);
  BlockerEffects::Show(E::PastryBagStunStart, EffectPosition(), kStunStartTime);
  SoundSFX::PlayCap(SFXIndex::PastryBagStun);
  co_await engine::seconds(kStunStartTime);
  mObjCrushedEffect = BlockerEffects::Show(E::PastryBagStunLoop, EffectPosition(), 0);
}

engine::Routine PastryBag::EndStun() {
  engine::GameObject* stun = mObjCrushedEffect.get();
  // With no stun loop showing this ends at once, so callers can await it without asking first.
  if (!stun) co_return;
  BlockerEffects::Return(stun);
  mObjCrushedEffect.reset();
  BlockerEffects::Show(E::PastryBagStunEnd, EffectPosition(), kStunEndTime);
  co_await engine::seconds(kStunEndTime);
  ShowSprites(true);
}

engine::Routine PastryBag::ShotChocolate() {
  if (isCrushed) co_return;
  // The skipped turn clears the flag but leaves the stun loop up; EndStun takes it down on the
  // next turn that is not skipped. The turn counter does not move here.
  if (isStunned) {
    isStunned = false;
    co_return;
  }
  engine::Routine unstun = EndStun();
  co_await std::move(unstun);
  const int n = currentTurnCount;
  currentTurnCount = n + 1;
  // The test uses the count before this turn. With makeTurnCount 1 the first turn has n = 0 and
  // waits, the second has n = 1 and shoots, so the bag fires every second turn unless stunned.
  if (n < makeTurnCount) co_return;
  currentTurnCount = 0;
  // Started as a routine of its own, not awaited directly, so that hits and the hammer can ask
  // shotRoutine whether a shot is under way.
  shotRoutine = startRoutine(DoShotChocolate());
  const engine::RoutineHandle shot = shotRoutine;
  co_await shot;
  shotRoutine = {};
}

std::vector<Slot*> PastryBag::ShotCandidates() const {
  std::vector<Slot*> out;
  BoardManager* bm = BoardManager::main.get();
  if (!bm || !bm->slotGroup || !bm->boardData) return out;
  const MapBoardData& data = *bm->boardData;
  for (SimpleChip* chip : bm->slotGroup->getComponentsInChildren<SimpleChip>()) {
    SlotForChip* holder = chip->parentSlot.get();
    Slot* s = holder ? holder->slot.get() : nullptr;
    if (!s || s->GetBlock() || chip->destroing) continue;
    const BoardPosition at(s->x, s->y);
    // The board data can rule out a cell that holds no block now: kept-off kinds, rails, tunnels
    // and the cells of drop generators.
    if (IsKeptOff(data.blocks[s->x][s->y]) || data.rail[s->x][s->y] || data.tunnel[s->x][s->y] != 0 ||
        data.dicGeneratorDropBlock.ContainsKey(at) || data.dicGeneratorSpecialDropBlock.ContainsKey(at))
      continue;
    out.push_back(s);
  }
  return out;
}

engine::Routine PastryBag::DoShotChocolate() {
  std::vector<Slot*> candidates = ShotCandidates();
  if (candidates.empty()) co_return;
  Utils::Shuffle(&candidates);
  engine::Ref<Slot> target = candidates.front();
  const std::string name = "ChocolateJail_" + std::to_string(target->x) + "x" + std::to_string(target->y);
  // The jail is made and attached before the first wait but kept invisible, so its cell is settled
  // while the throw plays; it is shown when the make effect ends.
  engine::Ref<BlockInterface> jail = BlockInterface::Make(kJailTemplate, name, target.get());
  if (BlockInterface* j = jail.get()) {
    j->blockType = IBlockType::ChocolateJail;
    j->Initialize();
    j->Attach();
    Utils::DisableAllSpriteRenderer(j->gameObject());
  }
  PlayHold play;
  play.Raise();
  ShowSprites(false);
  BlockerEffects::Show(E::PastryBagAction, EffectPosition(), kActionTime);
  SoundSFX::PlayCapDelay(this, kActionSoundDelay, SFXIndex::PastryBagAction);
  // The drop leaves at 0.567 seconds and flies for 1; the bag's sprites return at 1.647 and the
  // jail effect starts at 1.667, just as the action effect ends.
  co_await engine::seconds(kActionWait);
  const engine::Vec3 targetPos = target ? target->transform().position() : transform().position();
  startRoutine(ThrowChocolateDrop(targetPos));
  co_await engine::seconds(kDropWait);
  ShowSprites(true);
  co_await engine::seconds(kShowWait);
  Chip* candy = target ? target->GetChip() : nullptr;
  const engine::Vec3 candyPos = candy ? candy->transform().position() : targetPos;
  BlockerEffects::Show(E::ChocolateJailMake, candyPos + engine::Vec3{0, -34, -1}, kJailMakeTime);
  SoundSFX::PlayCapDelay(this, kJailMakeSoundDelay, SFXIndex::PastryBagChocolateJailCreate);
  co_await engine::seconds(kJailMakeTime);
  if (BlockInterface* j = jail.get()) Utils::EnableAllSpriteRenderer(j->gameObject());
  play.Lower();
  SlotGravity::Reshading();
  if (isCrushed) {
    // A hammer blow during the shot only set isCrushed. The handle must be cleared before the
    // break starts, or CrushByMagicHammer would find this shot still running and stop again.
    shotRoutine = {};
    startRoutine(CrushByMagicHammer());
  }
}

engine::Routine PastryBag::ThrowChocolateDrop(engine::Vec3 targetPos) {
  engine::Ref<engine::GameObject> drop = SpawnStringEffect::GetSpawnEffectObject(E::ThrowingChocolateDrop);
  const engine::Vec3 bag = transform().position();
  const engine::Vec3 start = bag + engine::Vec3{0, 30, -1};
  // The arc peaks toward a point midway in x and 300 above the higher end: from y 0 to y 100 the
  // control point is at y 400.
  const engine::Vec3 control{(bag.x + targetPos.x) / 2, std::max(bag.y, targetPos.y) + kDropArcHeight, 0};
  if (!drop) co_return;
  drop->transform().setPosition(start);
  for (float t = 0; t < kDropFlightTime; t += engine::Time::deltaTime()) {
    // Elapsed seconds serve directly as the curve parameter, which fits because kDropFlightTime is
    // 1; another flight time would need t divided by it.
    if (engine::GameObject* d = drop.get()) d->transform().setPosition(Utils::Bezier(t, start, control, targetPos));
    co_await engine::nextFrame();
  }
  if (engine::GameObject* d = drop.get()) {
    // The last frame drawn lies short of the curve's end, so the drop is set exactly on the
    // target.
    d->transform().setPosition(targetPos);
    BoardPools::Despawn(BoardPools::kGameEffect, d, kDropReturnDelay);
  }
}

void PastryBag::CrushByBooster(Booster::BoosterType boosterType) {
  if (boosterType == Booster::BoosterType::Hammer) startRoutine(CrushByMagicHammer());
}

engine::Routine PastryBag::CrushByMagicHammer() {
  // Set before the running check, since a shot under way looks at this flag when it finishes.
  isCrushed = true;
  if (shotRoutine.running()) co_return;
  engine::Routine unstun = EndStun();
  co_await std::move(unstun);
  ShowSprites(false);
  BlockerEffects::ShowUnder(E::PastryBagDamaged, gameObject(), effectPosOffset, kDamagedTime);
  co_await engine::seconds(kDamagedTime);
  objCrushedEffect = BlockerEffects::ShowUnder(E::PastryBagCrushed, gameObject(), effectPosOffset, 0);
}

void PastryBag::PlayIdleAnimation(IdleAnimationType /*type*/, AnimationProperty& /*prop*/) {
  if (engine::Animator* a = animator.get()) a->setTrigger(AnimationController::IdleAnimationName);
}

}  // namespace game
