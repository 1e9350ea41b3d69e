#pragma once
#include <functional>

#include "engine/render/Affine2.h"
#include "engine/render/Rect.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class Transform;

// Goes over a canvas's graphics in drawing order (hierarchy order, depth first), applying the
// alpha groups and masks above each one. Drawing and pointer raycasts both walk this way, so what
// the player sees on top is what catches the pointer.
class CanvasWalk {
 public:
  struct Visitor {
    // A mask's screen rectangle applies to the subtree that follows, until the matching pop.
    std::function<void(const Rect& screenClip)> pushClip;
    std::function<void()> popClip;
    // drawn: false for a mask's own graphic when the mask hides it (it still catches pointers).
    std::function<void(Graphic& g, const Affine2& toTarget, float alpha, bool blocksRaycasts, bool drawn)> graphic;
  };
  using Mapping = std::function<Affine2(const Transform&)>;

  static void walk(Canvas& canvas, const Mapping& toTarget, const Visitor& visitor);
  // The screen bounds of an object's rectangle.
  static Rect screenBounds(const GameObject& go, const Affine2& toTarget);

 private:
  static void visit(GameObject& go, bool root, float alpha, bool blocks, const Mapping& toTarget, const Visitor& v);
};

}  // namespace engine
