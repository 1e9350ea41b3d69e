#pragma once
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutProvider.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A text in the rectangle: font size, colour, alignment, line spacing, an outline, rich-text
// <color=...> and <size=...> tags, wrapping at the rectangle's width or running past it.
// Preferred width is the widest unwrapped line; preferred height the height wrapped at the width.
class Text : public Graphic, public LayoutProvider {
 public:
  enum class HorizontalWrapMode { Wrap, Overflow };
  enum class VerticalWrapMode { Truncate, Overflow };

  Text();
  const char* typeName() const override { return "Text"; }

  const std::string& text() const { return settings_.text; }
  void setText(const std::string& t);
  int fontSize() const { return fontSize_; }
  void setFontSize(int s);
  TextAnchor alignment() const { return settings_.alignment; }
  void setAlignment(TextAnchor a) { settings_.alignment = a; }
  float lineSpacing() const { return settings_.lineSpacing; }
  void setLineSpacing(float s);
  bool supportRichText() const { return settings_.richText; }
  void setSupportRichText(bool v);
  HorizontalWrapMode horizontalOverflow() const { return horizontal_; }
  void setHorizontalOverflow(HorizontalWrapMode m);
  VerticalWrapMode verticalOverflow() const { return vertical_; }
  void setVerticalOverflow(VerticalWrapMode m) { vertical_ = m; }
  bool outline() const { return settings_.outline; }
  void setOutline(bool v) { settings_.outline = v; }
  Color outlineColor() const { return settings_.outlineColor; }
  void setOutlineColor(const Color& c) { settings_.outlineColor = c; }
  float outlineWidth() const { return settings_.outlineWidth; }
  void setOutlineWidth(float w) { settings_.outlineWidth = w; }

  float preferredWidth() const override;
  float preferredHeight() const override;
  float minWidth() const override { return 0; }
  float minHeight() const override { return 0; }

  void drawGraphic(Painter& painter, const Affine2& toTarget, float alpha) override;

 private:
  TextSettings current() const;

  TextSettings settings_;
  int fontSize_ = 14;
  HorizontalWrapMode horizontal_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode vertical_ = VerticalWrapMode::Truncate;
  mutable TextLayout layout_;
};

}  // namespace engine
