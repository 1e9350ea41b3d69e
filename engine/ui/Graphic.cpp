#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void Graphic::setColor(const Color& c) {
  if (c == color_) return;
  color_ = c;
  onColorChanged();
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Canvas* Graphic::canvas() const { return gameObject()->getComponentInParent<Canvas>(); }

bool Graphic::raycastHit(Vec2 local) const {
  RectTransform* rt = rectTransform();
  return rt && rt->rect().contains(local);
}

Color Graphic::drawColor(float alpha) const {
  Color c = color_ * tint_;
  c.a *= alpha * fadeAlpha_;
  return c;
}

float Graphic::pixelsPerUnit(const Affine2& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

void Graphic::setLayoutDirty() {
  if (!gameObject()) return;
  if (RectTransform* rt = rectTransform()) LayoutRebuilder::markLayoutForRebuild(*rt);
}

}  // namespace engine
