#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// A white pixel stands in for a missing sprite, so plain rectangles take every draw path too.
const Sprite& whitePixel() {
  static std::shared_ptr<Sprite> s = [] {
    auto t = Texture::create(1, 1, "ui/white");
    t->fill(Color::white());
    return Sprite::create(t, {0.5f, 0.5f}, 1);
  }();
  return *s;
}
}  // namespace

void Image::setSprite(std::shared_ptr<Sprite> s) {
  if (s == sprite_) return;
  sprite_ = std::move(s);
  setLayoutDirty();
}

void Image::setType(Type t) {
  type_ = t;
  setLayoutDirty();
}

void Image::setNativeSize() {
  const auto& s = activeSprite();
  RectTransform* rt = rectTransform();
  if (!s || !rt) return;
  rt->setAnchorMax(rt->anchorMin());
  rt->setSizeDelta(s->size());
}

Rect Image::drawnRect() const {
  RectTransform* rt = rectTransform();
  if (!rt) return {};
  Rect r = rt->rect();
  const auto& s = activeSprite();
  if (!preserveAspect_ || !s || type_ == Type::Sliced || r.empty()) return r;
  Vec2 size = s->size();
  if (size.x <= 0 || size.y <= 0) return r;
  float spriteRatio = size.x / size.y, rectRatio = r.width / r.height;
  Vec2 pivot = rt->pivot();
  if (spriteRatio > rectRatio) {
    float h = r.width / spriteRatio;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  } else {
    float w = r.height * spriteRatio;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  }
  return r;
}

void Image::drawGraphic(Painter& painter, const Affine2& toTarget, float alpha) {
  SpriteDraw how;
  how.color = drawColor(alpha);
  if (how.color.a <= 0) return;
  const auto& s = activeSprite();
  how.sliced = type_ == Type::Sliced && s;
  how.fillCenter = fillCenter_;
  how.filled = type_ == Type::Filled;
  how.fillMethod = fillMethod_;
  how.fillOrigin = fillOrigin_;
  how.fillAmount = fillAmount_;
  how.fillClockwise = fillClockwise_;
  how.grey = grey_;
  if (how.filled && fillAmount_ <= 0) return;
  painter.drawSprite(s ? *s : whitePixel(), toTarget, drawnRect(), how);
}

float Image::preferredWidth() const {
  const auto& s = activeSprite();
  if (!s) return 0;
  if (type_ == Type::Sliced) return (s->border().left + s->border().right) / s->pixelsPerUnit();
  return s->size().x;
}

float Image::preferredHeight() const {
  const auto& s = activeSprite();
  if (!s) return 0;
  if (type_ == Type::Sliced) return (s->border().bottom + s->border().top) / s->pixelsPerUnit();
  return s->size().y;
}

}  // namespace engine
