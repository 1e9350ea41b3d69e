#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;

// What a pointer (the mouse, or one finger) is doing, as event handlers see it.
class PointerEventData {
 public:
  enum class InputButton { Left, Right, Middle };

  int pointerId = -1;  // -1 the mouse; a finger's id for touches
  InputButton button = InputButton::Left;
  Vec2 position;       // screen pixels, y up
  Vec2 delta;          // since the last frame
  Vec2 pressPosition;
  Vec2 scrollDelta;
  float clickTime = 0;  // unscaled time of the last press
  int clickCount = 0;
  bool dragging = false;
  bool useDragThreshold = true;
  bool eligibleForClick = false;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  GameObject* pointerEnter() const { return enter_.get(); }
  GameObject* pointerPress() const { return press_.get(); }
  GameObject* rawPointerPress() const { return rawPress_.get(); }
  GameObject* pointerDrag() const { return drag_.get(); }
  GameObject* lastPress() const { return lastPress_.get(); }
  // The camera of the canvas that was pressed (null for overlay canvases): for screen-to-local conversions.
  Camera* pressEventCamera() const;
  Camera* enterEventCamera() const;
  bool isPointerMoving() const { return delta.sqrLength() > 0; }

  // A handler that takes the event stops nobody else, but can tell others it did.
  bool used() const { return used_; }
  void use() { used_ = true; }
  void reset() { used_ = false; }

 private:
  friend class EventSystem;
  Ref<GameObject> enter_, press_, rawPress_, drag_, lastPress_;
  std::vector<Ref<GameObject>> hovered_;
  bool used_ = false;
};

}  // namespace engine
