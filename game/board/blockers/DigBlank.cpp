/*
 * Switches the cell's gravity off at set-up, records the placing and fetches the animator.
 */
#include "game/board/blockers/DigBlank.h"

#include "engine/anim/Animator.h"
#include "game/board/Slot.h"

namespace game {

void DigBlank::Initialize() {
  if (Slot* s = slot.get()) s->gravity = false;
  RememberPlacedEvent();
  changeAnimator = getComponent<engine::Animator>();
}

}  // namespace game
