/*
 * Scales advertisement layouts to a screen size and reads the kits' colour texts.
 */
#include "engine/kits/NativeAdLayout.h"

#include <cmath>
#include <cstdint>

namespace engine {

namespace {
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

NativeAdLayout NativeAdLayout::scaled(float factor) const {
  auto edge = [factor](int v) { return static_cast<int>(std::lround(static_cast<float>(v) * factor)); };
  auto scale = [&](Element e) {
    // Edges are rounded, not widths, and must be worked out before x and y are overwritten. At
    // factor 0.5, x 3 with width 3 becomes x 2 with width 1, ending at 3, exactly where a
    // neighbour at 6 lands.
    const int right = edge(e.x + e.width), bottom = edge(e.y + e.height);
    e.x = edge(e.x);
    e.y = edge(e.y);
    e.width = right - e.x;
    e.height = bottom - e.y;
    return e;
  };
  NativeAdLayout out = *this;
  out.panel = scale(panel);
  for (auto& e : out.parts) e = scale(e);
  out.density = density * factor;
  return out;
}

Color NativeAdLayout::color(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return Color::white();
  // The length check leaves at most eight digits, which fill 32 bits exactly. "#ff2b87ee" gives
  // alpha 255, red 43, green 135 and blue 238.
  uint32_t v = 0;
  for (size_t i = 1; i < text.size(); ++i) {
    int d = hexDigit(text[i]);
    if (d < 0) return Color::white();
    v = v * 16 + static_cast<uint32_t>(d);
  }
  // The alpha comes first in the eight-digit form.
  int alpha = text.size() == 9 ? static_cast<int>(v >> 24) : 255;
  return Color::rgba8(static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff),
                      static_cast<int>(v & 0xff), alpha);
}

}  // namespace engine
