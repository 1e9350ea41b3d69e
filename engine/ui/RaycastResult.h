#pragma once
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// One graphic under a pointer.
struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  Vec2 screenPosition;
  Vec3 worldPosition;
  // Drawing index within its canvas: higher is drawn later, so on top.
  int depth = 0;
  bool isValid() const { return gameObject != nullptr; }
};

}  // namespace engine
