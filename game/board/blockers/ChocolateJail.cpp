/*
 * Holds the candy of a slot in place until one hit removes the jail. Initialize switches off the
 * slot's gravity, and BlockCrush shows the removal and updates the collect goal at once.
 * delayCrush then frees the slot after kLeaveDelay, with leaving_ raised on GameMain::matching in
 * between.
 */
#include "game/board/blockers/ChocolateJail.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/Slot.h"
#include "game/board/SlotGravity.h"
#include "game/foundation/SoundSFX.h"
#include "game/level/GameMain.h"

namespace game {

void ChocolateJail::Initialize() {
  Slot* s = slot.get();
  if (s) {
    gravity = s->slotGravity;
    s->gravity = false;
  }
  if (SlotGravity* g = gravity.get()) g->setEnabled(false);
  aniType = IdleAnimationType::ChocolateJail;
  RememberPlacedEvent();
}

void ChocolateJail::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
  // The flag covers the delay before removal, when a hit from a later event could otherwise count
  // the jail twice.
  if (destroying || !TakeHitThisEvent()) return;
  destroying = true;
  GameMain* gm = GameMain::main.get();
  if (gm) gm->PrevThrowCollectItem(CollectBlockType::ChocolateJail);
  SoundSFX::PlayCap(SFXIndex::ChocolateJailRemove);
  ShowSprites(false);
  if (engine::GameObject* fx = GetCrushPoolObject()) {
    fx->transform().setPosition(transform().position() + engine::Vec3{0, 0, -1});
    DespawnCrushPoolObject(fx, kCrushEffectTime);
  }
  if (gm) gm->DecreaseCollect(CollectBlockType::ChocolateJail, false);
  leaving_.Raise(&GameMain::matching);
  startRoutine(delayCrush());
}

engine::Routine ChocolateJail::delayCrush() {
  co_await engine::seconds(kLeaveDelay);
  Slot* s = slot.get();
  // Coordinates are taken before LeaveSlot, for the check that follows it.
  const int x = s ? s->x : -1, y = s ? s->y : -1;
  LeaveSlot(true);
  // Emptied so that onDestroy has no gravity left to enable.
  gravity.reset();
  leaving_.Lower();
  if (GameMain* gm = GameMain::main.get(); gm && s) gm->CheckRescueGingerMan(x, y);
  engine::destroy(gameObject());
}

void ChocolateJail::HoldCandyOfSlot() {
  Slot* s = slot.get();
  // Takes the gravity of the current slot; without a slot the old reference is cleared.
  gravity = s ? s->slotGravity : engine::Ref<SlotGravity>();
  if (SlotGravity* g = gravity.get()) g->setEnabled(false);
}

void ChocolateJail::onDestroy() {
  // However the jail goes, the candy under it may fall again.
  if (SlotGravity* g = gravity.get()) g->setEnabled(true);
  BlockInterface::onDestroy();
}

void ChocolateJail::PlayIdleAnimation(IdleAnimationType /*type*/, AnimationProperty& prop) { PlayIdleStaggered(prop); }

}  // namespace game
