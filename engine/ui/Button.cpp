/*
 * Passes a pointer click on to onClick, unless another mouse button made it or the button is
 * inactive, disabled or not interactable.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace engine {

void Button::onPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !isInteractable()) return;
  onClick.invoke();
}

}  // namespace engine
