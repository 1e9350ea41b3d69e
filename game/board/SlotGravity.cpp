/*
 * Passes a resting chip from slot to slot, one holder at a time. GravityReaction runs each update,
 * tries the slot straight down first and turns to the diagonal slides only when that one cannot
 * take the chip. The handing over itself is done by the target's SetChip, while the chip field
 * remembers the candidate for Slide.
 */
#include "game/board/SlotGravity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/board/BoardManager.h"
#include "game/board/Chip.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/gamedata/MapData.h"
#include "game/level/GameMain.h"

namespace game {

void SlotGravity::awake() {
  slot = getComponent<Slot>();
  slotForChip = getComponent<SlotForChip>();
}

bool SlotGravity::GravityReaction() {
  bool handed = false;
  Slot* self = slot.get();
  SlotForChip* holder = slotForChip.get();
  if (!self || !holder) return false;
  for (;;) {
    GameMain* gm = GameMain::main.get();
    if (!gm || !gm->CanIGravity()) break;
    Chip* c = holder->chip.get();
    chip = c;
    if (!c || !c->canMove) break;
    // A chip still travelling towards this slot is not handed on until it is nearly in place.
    if ((c->transform().position() - holder->transform().position()).sqrLength() >= Chip::kSamePlaceSqr) break;
    Slot* down = self->GetNearSlotDropDown();
    if (down && down->gravity && !down->GetChip() && !down->isPausingGravity) {
      down->SetChip(c);
      handed = true;
      // The hand-over empties this holder, so the next pass finds no chip and leaves the loop.
      continue;
    }
    if (self->DropLock()) break;
    // Both slides are tried; when both succeed the second wins.
    if (engine::Random::value() > 0.5f) {
      SlideLeft();
      SlideRight();
    } else {
      SlideRight();
      SlideLeft();
    }
    break;
  }
  return handed;
}

bool SlotGravity::Slide(Slot* target) {
  // The chip last looked at: after a first slide it is taken on again by the second.
  Chip* c = chip.get();
  if (!c || !target || !target->gravity || target->isPausingGravity || target->GetChip() || !target->GetShadow() ||
      target->GetChipShadow())
    return false;
  target->SetChip(c);
  return true;
}

bool SlotGravity::SlideLeft() { return Slide(slot ? slot->GetNearSlotDropDownLeft() : nullptr); }

bool SlotGravity::SlideRight() { return Slide(slot ? slot->GetNearSlotDropDownRight() : nullptr); }

void SlotGravity::Shading() {
  BoardManager* bm = BoardManager::main.get();
  bool result = false;
  for (int x = 0; x < MapData::MaxWidth && !result; ++x) {
    for (int y = 0; y < MapData::MaxHeight; ++y) {
      Slot* s = bm ? bm->GetSlot(x, y) : nullptr;
      // An unblocked teleport target ends the scan of its own column only, and the next column is
      // still examined.
      if (s && !s->GetBlock() && s->teleportTarget) break;
      if (!s || !s->gravity || s->isPausingGravity || !s->GetNearSlotDropUp()) {
        result = true;
        break;
      }
    }
  }
  shadow = result;
}

void SlotGravity::Reshading() {
  BoardManager* bm = BoardManager::main.get();
  if (!bm || !bm->slotGroup) return;
  for (SlotGravity* g : bm->slotGroup->getComponentsInChildren<SlotGravity>(true)) g->Shading();
}

}  // namespace game
