#include "engine/ui/Text.h"

namespace engine {

Text::Text() { setColor(Color::rgba8(50, 50, 50)); }

void Text::setText(const std::string& t) {
  if (t == settings_.text) return;
  settings_.text = t;
  setLayoutDirty();
}

void Text::setFontSize(int s) {
  fontSize_ = s < 1 ? 1 : s;
  setLayoutDirty();
}

void Text::setLineSpacing(float s) {
  settings_.lineSpacing = s;
  setLayoutDirty();
}

void Text::setSupportRichText(bool v) {
  settings_.richText = v;
  setLayoutDirty();
}

void Text::setHorizontalOverflow(HorizontalWrapMode m) {
  horizontal_ = m;
  setLayoutDirty();
}

TextSettings Text::current() const {
  TextSettings s = settings_;
  s.fontSize = static_cast<float>(fontSize_);
  s.wrap = horizontal_ == HorizontalWrapMode::Wrap;
  // Alpha goes in at draw time, so fading a text does not render its glyphs again.
  Color c = color() * tint();
  s.color = c.withAlpha(1);
  return s;
}

float Text::preferredWidth() const {
  layout_.setSettings(current());
  return layout_.preferredWidth();
}

float Text::preferredHeight() const {
  layout_.setSettings(current());
  RectTransform* rt = rectTransform();
  float width = rt ? rt->rect().width : 0;
  return horizontal_ == HorizontalWrapMode::Wrap ? layout_.preferredHeight(width) : layout_.preferredHeight(1e9f);
}

void Text::drawGraphic(Painter& painter, const Affine2& toTarget, float alpha) {
  RectTransform* rt = rectTransform();
  Color c = drawColor(alpha);
  if (!rt || c.a <= 0 || settings_.text.empty()) return;
  layout_.setSettings(current());
  float scale = pixelsPerUnit(toTarget);
  if (scale > 0 && scale != layout_.renderScale()) {
    // Glyph widths do not scale exactly with the pixel size, so sizes fitted to the text (measured
    // at the old scale) are measured again, or a fitted label could wrap its last word.
    layout_.setRenderScale(scale);
    setLayoutDirty();
  }
  Rect r = rt->rect();
  layout_.layout(r.width);
  layout_.draw(painter, toTarget, r, c.a, vertical_ == VerticalWrapMode::Truncate);
}

}  // namespace engine
