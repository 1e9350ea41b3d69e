#pragma once
// Lays out and draws a text: size, colour, one of nine alignments, line spacing, wrapping within a
// width (at spaces, and between any two Chinese characters), an outline, and rich-text tags
// (RichText.h). Sizes are in the caller's units (canvas units); setRenderScale tells how many
// target pixels one unit covers, so glyphs are rendered sharp at the size they are shown.
// Lines and glyph textures are kept until the settings, the width or the scale change: a static
// text costs only its draw calls per frame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/render/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Painter;
class Texture;

struct TextSettings {
  std::string text;
  float fontSize = 14;
  Color color = Color::black();
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  bool richText = true;
  // Wrap at the layout width; off: lines run past it.
  bool wrap = true;
  bool outline = false;
  Color outlineColor = Color::black();
  float outlineWidth = 1;  // units
  bool operator==(const TextSettings&) const = default;
};

class TextLayout {
 public:
  struct Run {
    std::string text;
    Color color;
    float size = 0;
    float x = 0;      // from the line's left edge, units
    float width = 0;  // units
    float ascent = 0;
    std::shared_ptr<Texture> glyphs;
    std::shared_ptr<Texture> outline;
  };
  struct Line {
    std::vector<Run> runs;
    float width = 0;
    // What a box must be wide to hold the line without wrapping it: the sum of its words and spaces
    // as the wrapping measures them, which can exceed the line measured whole.
    float fitWidth = 0;
    float height = 0;  // tallest run's line height
    float ascent = 0;
    float top = 0;     // from the top of the text block, units (0 for the first line)
  };

  TextLayout();
  ~TextLayout();

  void setSettings(const TextSettings& s);
  const TextSettings& settings() const { return settings_; }
  void setRenderScale(float pixelsPerUnit);
  float renderScale() const { return scale_; }

  // Lays out for a box of this width (wrapping) — nothing to do when unchanged.
  void layout(float width);
  const std::vector<Line>& lines();
  // Height of the laid-out block, units.
  float height();

  // The widest line with no wrapping.
  float preferredWidth();
  // The height when wrapped at this width (the last layout width when omitted).
  float preferredHeight();
  float preferredHeight(float width);

  // Draws in rect (local units, mapped by toTarget), aligned by the settings. alpha multiplies every colour.
  // With truncate, lines that do not fit the rect's height whole are left out.
  void draw(Painter& painter, const Affine2& toTarget, const Rect& rect, float alpha = 1, bool truncate = false);

 private:
  struct Piece;
  std::vector<Line> build(float width, bool withTextures) const;
  // Renders the run's surfaces unless that would take more of the text's pixel budget than is left.
  void renderRun(Run& run, int64_t& surfaceBudget) const;

  TextSettings settings_;
  float scale_ = 1;
  float width_ = -1;
  bool dirty_ = true;
  std::vector<Line> lines_;
  float preferredWidth_ = -1;
};

}  // namespace engine
