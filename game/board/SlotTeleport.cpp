/*
 * Links a slot to a distant one by id and, once a chip lies still on it and the target is empty,
 * hands the jump to AnimationAssistant.
 */
#include "game/board/SlotTeleport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/board/AnimationAssistant.h"
#include "game/board/BoardManager.h"
#include "game/board/Chip.h"
#include "game/board/Slot.h"
#include "game/level/GameMain.h"

namespace game {

void SlotTeleport::awake() { slot = getComponent<Slot>(); }

// Id 1 gives (0, 0) and id 14 gives y = 13 / 12 = 1 and x = 13 - 12 = 1. An id of 0 gives (-1, 0),
// which is no cell of the grid.
int2 SlotTeleport::ConvertIDtoPosition(int teleportID) {
  const int y = (teleportID - 1) / 12;
  return {teleportID - 1 - 12 * y, y};
}

void SlotTeleport::Initialize() {
  const int2 p = ConvertIDtoPosition(targetID);
  BoardManager* bm = BoardManager::main.get();
  target = bm ? bm->GetSlot(p.x, p.y) : nullptr;
  if (Slot* t = target.get()) t->teleportTarget = true;
}

void SlotTeleport::update() {
  Slot* self = slot.get();
  Slot* to = target.get();
  GameMain* gm = GameMain::main.get();
  if (!self || !to || !gm || !gm->CanIGravity()) return;
  Chip* c = self->GetChip();
  if (!c || !c->canMove || to->GetChip() || self->GetBlock()) return;
  if ((c->transform().position() - self->transform().position()).sqrLength() >= Chip::kSamePlaceSqr) return;
  AnimationAssistant* aa = AnimationAssistant::main.get();
  // A chip growing back from a jump that found the target taken is not yet at rest.
  if (aa && aa->IsTeleporting(c)) return;
  const float now = engine::Time::time();
  // The delay is checked last, so waiting for a free target never restarts it.
  if (now - lastTime < delay) return;
  lastTime = now;
  if (aa) aa->TeleportChip(c, to);
}

}  // namespace game
