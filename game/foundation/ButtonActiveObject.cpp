/*
 * Runs the base button's transition, then shows one of two objects; states other than Normal and
 * Disabled leave the last choice standing.
 */
#include "game/foundation/ButtonActiveObject.h"

namespace game {

void ButtonActiveObject::doStateTransition(SelectionState state, bool instant) {
  engine::Button::doStateTransition(state, instant);
  if (state != SelectionState::Normal && state != SelectionState::Disabled) return;
  bool normal = state == SelectionState::Normal;
  if (ObjNormalState) ObjNormalState->setActive(normal);
  if (ObjDisabledState) ObjDisabledState->setActive(!normal);
}

}  // namespace game
