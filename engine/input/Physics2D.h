#pragma once
// Point tests against the 2D colliders. "Topmost" is what the player sees on top: the collider whose
// object carries the drawable with the highest sorting layer and order (objects without one rank
// lowest), then the one nearest the camera (smaller z), then the one enabled last.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Layers.h"

namespace engine {

class Camera;
class Collider2D;

class Physics2D {
 public:
  // Colliders containing the world point, topmost first.
  static std::vector<Collider2D*> overlapPointAll(Vec2 world, uint32_t layerMask = Layers::kEverything);
  static Collider2D* overlapPoint(Vec2 world, uint32_t layerMask = Layers::kEverything);
  // The topmost collider under a screen point seen through the camera (its culling mask by default).
  static Collider2D* pointTest(const Camera& camera, Vec2 screen);
  static Collider2D* pointTest(const Camera& camera, Vec2 screen, uint32_t layerMask);
};

}  // namespace engine
