#include "engine/ui/CanvasWalk.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

void CanvasWalk::walk(Canvas& canvas, const Mapping& toTarget, const Visitor& visitor) {
  visit(*canvas.gameObject(), true, 1, true, toTarget, visitor);
}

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
    if (auto* nested = dynamic_cast<Canvas*>(comp); nested && !root && nested->overrideSorting()) return;
    if (auto* g = dynamic_cast<CanvasGroup*>(comp)) {
      alpha = g->ignoreParentGroups() ? g->alpha() : alpha * g->alpha();
      blocks = g->ignoreParentGroups() ? g->blocksRaycasts() : blocks && g->blocksRaycasts();
    } else if (auto* m = dynamic_cast<Mask*>(comp)) {
      clips = true;
      hidesGraphic = !m->showMaskGraphic();
    } else if (dynamic_cast<RectMask2D*>(comp)) {
      clips = true;
    } else if (auto* gr = dynamic_cast<Graphic*>(comp)) {
      graphics.push_back(gr);
    }
  }
  Affine2 m = toTarget(go.transform());
  for (Graphic* g : graphics) v.graphic(*g, m, alpha, blocks, !hidesGraphic);
  if (clips) v.pushClip(screenBounds(go, m));
  for (size_t i = 0; i < go.childCount(); ++i) visit(*go.child(i), false, alpha, blocks, toTarget, v);
  if (clips) v.popClip();
}

}  // namespace engine
