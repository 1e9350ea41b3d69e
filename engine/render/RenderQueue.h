#pragma once
// The drawables that exist now. Drawables join and leave it themselves (on enable and disable).
#include <vector>

namespace engine {

class Camera;
class Drawable;
class ScreenDrawable;

class RenderQueue {
 public:
  static void add(Drawable* d);
  static void remove(Drawable* d);
  static void add(ScreenDrawable* d);
  static void remove(ScreenDrawable* d);
  static const std::vector<Drawable*>& drawables();
  static const std::vector<ScreenDrawable*>& screenDrawables();
  // What the camera draws this frame, in drawing order.
  static std::vector<Drawable*> collect(const Camera& camera);
  // Visible screen drawables in drawing order.
  static std::vector<ScreenDrawable*> collectScreen();
};

}  // namespace engine
