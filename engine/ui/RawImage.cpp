/*
 * Draws a texture, or a plain coloured quad when there is none, over the object's rectangle.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

namespace engine {

void RawImage::setNativeSize() {
  RectTransform* rt = rectTransform();
  if (!texture_ || !rt) return;
  // The anchors must meet first, since sizeDelta is the full size only when they span nothing. A
  // texture 256 wide with a uv width of 0.5 then gives a width of 128.
  rt->setAnchorMax(rt->anchorMin());
  rt->setSizeDelta({texture_->width() * uv_.width, texture_->height() * uv_.height});
}

void RawImage::drawGraphic(Painter& painter, const Affine2& toTarget, float alpha) {
  RectTransform* rt = rectTransform();
  Color c = drawColor(alpha);
  // A fully transparent graphic is skipped before any drawing work.
  if (!rt || c.a <= 0) return;
  if (!texture_) {
    Rect r = rt->rect();
    painter.drawQuad(nullptr, {toTarget.apply(r.min()), toTarget.apply({r.xMax(), r.y}), toTarget.apply(r.max()),
                               toTarget.apply({r.x, r.yMax()})},
                     {0, 0, 1, 1}, {c, c, c, c});
    return;
  }
  painter.drawTexture(*texture_, toTarget, rt->rect(), uv_, c);
}

}  // namespace engine
