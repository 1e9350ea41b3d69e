#pragma once
#include <cairo.h>

#include <array>
#include <functional>
#include <string>

namespace paint {

// Pixels per reference unit: every sprite is drawn at twice the size it is shown at.
inline constexpr int kPixelsPerUnit = 2;

// Draws a sprite into a context already scaled to reference units; (0, 0) is the top-left
// corner and (width, height) the bottom-right.
using DrawFn = std::function<void(cairo_t* cr, double width, double height)>;

// One row of the sprite table. Sizes and borders are in reference units.
struct SpriteDef {
  std::string name;
  double width = 0;
  double height = 0;
  // 0..1 from the bottom-left corner.
  std::array<double, 2> pivot{0.5, 0.5};
  // 9-slice insets: left, bottom, right, top; all zero when the sprite does not stretch.
  std::array<double, 4> border{0, 0, 0, 0};
  DrawFn draw;

  int pixelWidth() const;
  int pixelHeight() const;
};

}  // namespace paint
