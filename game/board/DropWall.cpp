/*
 * Records the wall on both slots, Bottom and Top if h is set, otherwise Left and Right.
 */
#include "game/board/DropWall.h"

#include "game/board/Slot.h"

namespace game {

void DropWall::Initialize() {
  Slot* here = nullptr;
  Slot* other = nullptr;
  if (!FindSides(here, other)) return;
  other->SetDropWall(h ? Side::Bottom : Side::Left);
  here->SetDropWall(h ? Side::Top : Side::Right);
}

}  // namespace game
