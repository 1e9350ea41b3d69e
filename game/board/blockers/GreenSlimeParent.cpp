/*
 * Spreads slime by one child per successful Breeding call, to a candy cell beside the parent or
 * beside children linked to it. DoBreeding holds play while it ends a stun, searches, shows the
 * effects and makes the child. An ordinary crush just stuns the parent, and the hammer kills it
 * through CrushByBooster. The routines overlap and steer each other by flags: CanBreeding skips a
 * call, isEffecting marks a stun starting, and isCrushed shuts out breeding and stuns.
 */
#include "game/board/blockers/GreenSlimeParent.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/Slot.h"
#include "game/board/SlotGravity.h"
#include "game/board/blockers/BlockerEffects.h"
#include "game/board/blockers/GreenSlimeChild.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/Utils.h"
#include "game/level/GameMain.h"
#include "game/level/PlayHold.h"

namespace game {

namespace {

using E = SpawnStringEffectType;

bool IsSlime(const BlockInterface* b) {
  return b && (b->blockType == IBlockType::GreenSlime || b->blockType == IBlockType::GreenSlimeChild);
}

// Counts on the four directional effects being consecutive and in the order of
// Utils::straightSides; an i of 2 takes the third.
E ByDirection(E first, int i) { return static_cast<E>(static_cast<int>(first) + i); }

}  // namespace

void GreenSlimeParent::Initialize() {
  if (Slot* s = slot.get()) s->gravity = false;
  listSimeChild.clear();
}

void GreenSlimeParent::Breeding() { startRoutine(DoBreeding()); }

engine::Routine GreenSlimeParent::DoBreeding() {
  if (isCrushed) co_return;
  // A cleared flag costs one call, which sets it again and leaves any stun in place. After a stun,
  // the first call ends here and the second ends the stun and breeds.
  if (!CanBreeding) {
    CanBreeding = true;
    co_return;
  }
  // Held from here, not only from the search on: the stun's end is part of the slime's turn.
  PlayHold play;
  play.Raise();
  if (engine::GameObject* stun = objCrushedEffect.get()) {
    BlockerEffects::Return(stun);
    objCrushedEffect.reset();
    BlockerEffects::Show(E::GreenSlimeParentStunEnd, transform().position(), kStunEndTime);
    co_await engine::seconds(kStunEndTime);
    ShowSprites(true);
  }
  // FindAvailableSlot just appends, so both lists must start empty.
  availableSlot.clear();
  searchedSlot.clear();
  FindAvailableSlot(slot.get());
  Utils::Shuffle(&availableSlot);
  if (!availableSlot.empty()) {
    startRoutine(ShowParentBreedingEffect());
    co_await engine::seconds(kBreedWait);
    engine::Ref<Slot> target = availableSlot.front();
    SoundSFX::PlayCapDelay(this, kBreedSoundDelay, SFXIndex::GreenSlimeMake);
    engine::Routine breed = BreedFrom(target.get());
    co_await std::move(breed);
    // The cell may have received a block during the waits, so it is tested again before the child
    // is made.
    if (Slot* t = target.get(); t && !t->GetBlock()) MakeChild(t);
  }
  play.Lower();
  SlotGravity::Reshading();
}

// The effects of the slime that breeds toward the target: a parent or child beside it.
engine::Routine GreenSlimeParent::BreedFrom(Slot* target) {
  BoardManager* bm = BoardManager::main.get();
  if (!target || !bm) co_return;
  engine::Ref<BlockInterface> source;
  int dir = 0;
  // dir is the way the slime spreads, so the source is sought on the opposite side: for Top, the
  // cell below the target. If chance finds no slime in kSourceTries tries, no effect plays here,
  // but DoBreeding still makes the child.
  for (int k = 0; k < kSourceTries && !source; ++k) {
    dir = engine::Random::range(0, 4);
    const Side side = Utils::straightSides[static_cast<size_t>(dir)];
    BlockInterface* b = bm->GetBlock(target->x + Utils::SideOffsetX(Utils::MirrorSide(side)),
                                     target->y + Utils::SideOffsetY(Utils::MirrorSide(side)));
    if (IsSlime(b)) source = b;
  }
  if (!source) co_return;
  const bool fromChild = source->blockType == IBlockType::GreenSlimeChild;
  const engine::Vec3 at = source->transform().position();
  if (fromChild) {
    Utils::DisableAllSpriteRenderer(source->gameObject());
    BlockerEffects::Show(ByDirection(E::GreenSlimeBreedingStartT, dir), at, kBreedingStartTime);
  }
  BlockerEffects::Show(ByDirection(E::GreenSlimeBreedingEndT, dir), at, kBreedingEndTime);
  co_await engine::seconds(kBreedingStartTime);
  if (fromChild && source) Utils::EnableAllSpriteRenderer(source->gameObject());
}

void GreenSlimeParent::MakeChild(Slot* target) {
  const std::string name = "GreenSlimeChild_" + std::to_string(target->x) + "x" + std::to_string(target->y);
  auto* child = dynamic_cast<GreenSlimeChild*>(BlockInterface::Make(kChildTemplate, name, target));
  if (!child) return;
  child->blockType = IBlockType::GreenSlimeChild;
  child->Attach();
  child->Initialize(this);
  listSimeChild.push_back(child);
}

void GreenSlimeParent::FindAvailableSlot(Slot* baseSlot) {
  BoardManager* bm = BoardManager::main.get();
  if (!baseSlot || !bm) return;
  for (Side side : Utils::straightSides) {
    Slot* n = bm->GetNearSlot(baseSlot->x, baseSlot->y, side);
    if (!n) continue;
    BlockInterface* b = n->GetBlock();
    if (!b) {
      // An open cell beside two linked slimes is listed twice, which doubles its chance of being
      // at the front after the shuffle.
      if (n->GetChip()) availableSlot.push_back(n);
      continue;
    }
    if (b->blockType != IBlockType::GreenSlimeChild) continue;
    bool searched = false;
    for (const auto& s : searchedSlot) searched = searched || s.get() == n;
    if (searched) continue;
    // Marked before the recursion; otherwise two neighbouring children would call each other
    // without end.
    searchedSlot.push_back(n);
    FindAvailableSlot(n);
  }
}

engine::Routine GreenSlimeParent::ShowParentBreedingEffect() {
  ShowSprites(false);
  SoundSFX::PlayCap(SFXIndex::GreenSlimeParentBreed);
  BlockerEffects::Show(E::GreenSlimeParentBreed, transform().position(), kParentBreedTime);
  co_await engine::seconds(kParentBreedTime);
  // A stun or a death that began meanwhile keeps the parent's own picture hidden.
  if (!objCrushedEffect && !isCrushed && !isEffecting) ShowSprites(true);
  if (engine::Animator* a = animator.get(); a && a->hasState(0, IdleAnimationName)) a->play(IdleAnimationName);
}

void GreenSlimeParent::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
  // While the hammer is in use its hit is left to CrushByBooster, so it does not stun as well.
  if (BlockerEffects::HammerInUse() || isCrushed || isEffecting) return;
  startRoutine(StunnedByCrush());
}

engine::Routine GreenSlimeParent::StunnedByCrush() {
  // A hit on a slime already stunned ends before CanBreeding is cleared, so it does not lengthen
  // the stun.
  if (objCrushedEffect) co_return;
  CanBreeding = false;
  // Covers the time until objCrushedEffect exists, in which a second hit would otherwise start
  // another stun.
  isEffecting = true;
  ShowSprites(false);
  SoundSFX::PlayCap(SFXIndex::GreenSlimeParentHit);
  BlockerEffects::Show(E::GreenSlimeParentStunStart, transform().position(), kStunStartTime);
  co_await engine::seconds(kStunStartTime);
  SoundSFX::PlayCap(SFXIndex::GreenSlimeParentStun);
  objCrushedEffect = BlockerEffects::ShowUnder(E::GreenSlimeParentStunLoop, gameObject(), {0, 0, 0}, 0);
  isEffecting = false;
}

void GreenSlimeParent::CrushByBooster(Booster::BoosterType boosterType) {
  if (boosterType == Booster::BoosterType::Hammer) startRoutine(CrushByMagicHammer());
}

engine::Routine GreenSlimeParent::CrushByMagicHammer() {
  // Set before the first wait, so breeding calls and further crushes are turned away from the
  // start.
  isCrushed = true;
  if (engine::GameObject* stun = objCrushedEffect.get()) {
    BlockerEffects::Return(stun);
    objCrushedEffect.reset();
    BlockerEffects::Show(E::GreenSlimeParentStunEnd, transform().position(), kStunEndTime);
    co_await engine::seconds(kStunEndTime);
    ShowSprites(true);
  }
  ShowSprites(false);
  SoundSFX::PlayCap(SFXIndex::GreenSlimeParentHit);
  BlockerEffects::ShowUnder(E::GreenSlimeParentDeathStart, gameObject(), {0, 0, 0}, kDeathStartTime);
  co_await engine::seconds(kDeathStartTime);
  // The routine ends with this loop running; it neither leaves the cell nor destroys the parent.
  objDeathLoopEffect = BlockerEffects::ShowUnder(E::GreenSlimeParentDeathLoop, gameObject(), {0, 0, 0}, 0);
}

}  // namespace game
