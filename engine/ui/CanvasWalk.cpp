/*
 * Walks a canvas's object tree depth first and reports graphics and clip rectangles to a visitor.
 * An object's enabled components are first folded into its alpha, raycast blocking and mask flags;
 * then come its graphics, its clip, its children and the matching pop. Alpha and blocking are
 * passed by value, so a group affects its own object and subtree but not its siblings.
 */
#include "engine/ui/CanvasWalk.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

namespace {

// What a component is to the walk. Worked out once per dynamic type: the walk visits every component
// of every UI object each frame (the event system's raycast alone), and a chain of dynamic_casts per
// component was most of a frame's logic.
enum class Role { Other, Canvas, CanvasGroup, Mask, RectMask2D, Graphic };

// A type met for the first time goes in as Other, then the casts run in order and the first match
// wins. Later components of that type cost one lookup.
Role RoleOf(Component& c) {
  static std::unordered_map<const std::type_info*, Role> roles;
  auto [it, added] = roles.try_emplace(&typeid(c), Role::Other);
  if (added) {
    Component* p = &c;
    it->second = dynamic_cast<Canvas*>(p)        ? Role::Canvas
                 : dynamic_cast<CanvasGroup*>(p) ? Role::CanvasGroup
                 : dynamic_cast<Mask*>(p)        ? Role::Mask
                 : dynamic_cast<RectMask2D*>(p)  ? Role::RectMask2D
                 : dynamic_cast<Graphic*>(p)     ? Role::Graphic
                                                 : Role::Other;
  }
  return it->second;
}

}  // namespace

void CanvasWalk::walk(Canvas& canvas, const Mapping& toTarget, const Visitor& visitor) {
  visit(*canvas.gameObject(), true, 1, true, toTarget, visitor);
}

// Maps all four corners, since under rotation any of them can be the extreme: a 2 by 2 square
// turned 45 degrees gets bounds about 2.83 wide. Without a RectTransform the result is a default
// Rect.
Rect CanvasWalk::screenBounds(const GameObject& go, const Affine2& toTarget) {
  auto* rt = dynamic_cast<const RectTransform*>(&go.transform());
  if (!rt) return {};
  Rect r = rt->rect();
  Vec2 c[4] = {toTarget.apply(r.min()), toTarget.apply({r.xMin(), r.yMax()}), toTarget.apply(r.max()),
               toTarget.apply({r.xMax(), r.yMin()})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return Rect::minMax(x0, y0, x1, y1);
}

void CanvasWalk::visit(GameObject& go, bool root, float alpha, bool blocks, const Mapping& toTarget,
                       const Visitor& v) {
  if (!go.activeInHierarchy()) return;
  bool clips = false, hidesGraphic = false;
  std::vector<Graphic*> graphics;
  for (auto& c : go.components()) {
    if (!c->isActiveAndEnabled()) continue;
    Component* comp = c.get();
    switch (RoleOf(*comp)) {
      case Role::Canvas:
        // Leaves out a nested canvas that sorts itself, with its whole subtree; nothing of this
        // object has reached the visitor yet. The root is exempt, or walking such a canvas
        // directly would report nothing.
        if (!root && static_cast<Canvas*>(comp)->overrideSorting()) return;
        break;
      case Role::CanvasGroup: {
        auto* g = static_cast<CanvasGroup*>(comp);
        // Under an inherited 0.5, a group of alpha 0.5 gives 0.25, or 0.5 if it ignores its
        // parents.
        alpha = g->ignoreParentGroups() ? g->alpha() : alpha * g->alpha();
        blocks = g->ignoreParentGroups() ? g->blocksRaycasts() : blocks && g->blocksRaycasts();
        break;
      }
      case Role::Mask:
        clips = true;
        hidesGraphic = !static_cast<Mask*>(comp)->showMaskGraphic();
        break;
      case Role::RectMask2D: clips = true; break;
      case Role::Graphic: graphics.push_back(static_cast<Graphic*>(comp)); break;
      case Role::Other: break;
    }
  }
  Affine2 m = toTarget(go.transform());
  // Sent only after the component loop, so a group or mask listed after a graphic still counts for
  // it.
  for (Graphic* g : graphics) v.graphic(*g, m, alpha, blocks, !hidesGraphic);
  // Pushed after the object's own graphics, so its mask clips the children only.
  if (clips) v.pushClip(screenBounds(go, m));
  for (size_t i = 0; i < go.childCount(); ++i) visit(*go.child(i), false, alpha, blocks, toTarget, v);
  if (clips) v.popClip();
}

}  // namespace engine
