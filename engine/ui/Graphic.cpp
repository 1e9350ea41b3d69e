/*
 * Holds what graphics share: colour, hit test, layout marking and drawing. draw() wraps the
 * subclass's drawGraphic() with the active mesh effects.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/MeshEffectRecolor.h"

namespace engine {

void Graphic::setColor(const Color& c) {
  if (c == color_) return;
  color_ = c;
  onColorChanged();
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Canvas* Graphic::canvas() const { return gameObject()->getComponentInParent<Canvas>(); }

// The point is in the rect's own space; without a RectTransform nothing is hit.
bool Graphic::raycastHit(Vec2 local) const {
  RectTransform* rt = rectTransform();
  return rt && rt->rect().contains(local);
}

void Graphic::draw(Painter& painter, const Affine2& toTarget, float alpha) {
  std::vector<MeshEffect*> effects = gameObject()->getComponents<MeshEffect>();
  // A switched-off effect changes nothing, so what the graphic draws (rich-text run colours) stays.
  std::erase_if(effects, [](MeshEffect* e) {
    auto* c = dynamic_cast<Component*>(e);
    return !c || !c->isActiveAndEnabled();
  });
  if (effects.empty()) {
    drawGraphic(painter, toTarget, alpha);
    return;
  }
  MeshEffectRecolor recolor(*this, std::move(effects), alpha);
  // The painter is handed a pointer to a local object, so the earlier recolor must be put back
  // before returning.
  const QuadRecolor* outer = painter.recolor();
  painter.setRecolor(&recolor);
  drawGraphic(painter, toTarget, alpha);
  painter.setRecolor(outer);
}

Color Graphic::drawColorOf(const Color& own, float alpha) const {
  Color c = own * tint_;
  c.a *= alpha * fadeAlpha_;
  return c;
}

// Square root of the area scale: scaling by 2 and 8 gives 4. The absolute value keeps mirrored
// transforms valid.
float Graphic::pixelsPerUnit(const Affine2& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

void Graphic::setLayoutDirty() {
  if (!gameObject()) return;
  if (RectTransform* rt = rectTransform()) LayoutRebuilder::markLayoutForRebuild(*rt);
}

}  // namespace engine
