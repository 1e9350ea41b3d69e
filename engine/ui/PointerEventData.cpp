/*
 * Finds the event camera through the canvas stored in the press or current raycast; without a
 * canvas the answer is null.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/ui/Canvas.h"

namespace engine {

Camera* PointerEventData::pressEventCamera() const {
  return pointerPressRaycast.canvas ? pointerPressRaycast.canvas->eventCamera() : nullptr;
}

Camera* PointerEventData::enterEventCamera() const {
  return pointerCurrentRaycast.canvas ? pointerCurrentRaycast.canvas->eventCamera() : nullptr;
}

}  // namespace engine
