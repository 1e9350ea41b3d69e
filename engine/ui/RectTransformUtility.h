#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Camera;

// Screen points and rectangles: camera is the canvas's event camera (null for overlay canvases).
class RectTransformUtility {
 public:
  // The screen point in the rectangle's local units; none when the mapping is degenerate.
  static std::optional<Vec2> screenPointToLocalPointInRectangle(const RectTransform& rt, Vec2 screen, const Camera* camera);
  static bool rectangleContainsScreenPoint(const RectTransform& rt, Vec2 screen, const Camera* camera);
};

}  // namespace engine
