/*
 * Keeps the candy of its cell in place by switching SlotGravity off, in Initialize or
 * HoldCandyOfSlot. An accepted hit raises leaving_, starts delayCrush and clears the parent's
 * CanBreeding; the routine waits, leaves the cell, lowers the hold and calls CheckRescueGingerMan
 * for that cell.
 */
#include "game/board/blockers/GreenSlimeChild.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/Slot.h"
#include "game/board/SlotGravity.h"
#include "game/board/blockers/BlockerEffects.h"
#include "game/board/blockers/GreenSlimeParent.h"
#include "game/foundation/SoundSFX.h"
#include "game/level/GameMain.h"

namespace game {

void GreenSlimeChild::Initialize(GreenSlimeParent* parent) {
  Slot* s = slot.get();
  if (!s) return;
  parentSlime = parent;
  s->gravity = false;
  gravity = s->slotGravity;
  if (SlotGravity* g = gravity.get()) g->setEnabled(false);
  RememberPlacedEvent();
}

void GreenSlimeChild::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
  if (destroying || !TakeHitThisEvent()) return;
  destroying = true;
  leaving_.Raise(&GameMain::matching);
  startRoutine(delayCrush());
  if (GreenSlimeParent* parent = parentSlime.get()) parent->CanBreeding = false;
}

engine::Routine GreenSlimeChild::delayCrush() {
  SoundSFX::PlayCap(SFXIndex::GreenSlimeRemove);
  BlockerEffects::Show(SpawnStringEffectType::GreenSlimePop, transform().position(), kPopTime);
  co_await engine::seconds(kLeaveDelay);
  Slot* s = slot.get();
  const int x = s ? s->x : -1, y = s ? s->y : -1;
  LeaveSlot(true);
  // Forgotten here so that onDestroy has nothing to switch on: the cell is already left and may
  // have a new holder.
  gravity.reset();
  leaving_.Lower();
  engine::destroy(gameObject());
  if (GameMain* gm = GameMain::main.get(); gm && s) gm->CheckRescueGingerMan(x, y);
}

void GreenSlimeChild::HoldCandyOfSlot() {
  Slot* s = slot.get();
  gravity = s ? s->slotGravity : engine::Ref<SlotGravity>();
  if (SlotGravity* g = gravity.get()) g->setEnabled(false);
}

void GreenSlimeChild::onDestroy() {
  // Covers a child destroyed before its removal routine has run through, so the cell's candy can
  // move again.
  if (SlotGravity* g = gravity.get()) g->setEnabled(true);
  BlockInterface::onDestroy();
}

}  // namespace game
