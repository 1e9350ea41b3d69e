/*
 * Mixes colours channel by channel and hands them to Cairo; lighter and darker go through mix
 * toward white or black.
 */
#include "tools/paint/Rgba.h"

namespace paint {

Rgba Rgba::hex(std::uint32_t rgb, double alpha) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

Rgba Rgba::withAlpha(double alpha) const { return {r, g, b, alpha}; }

Rgba Rgba::mix(const Rgba& o, double t) const {
  return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

// Passing its own alpha as the target leaves alpha unchanged; a channel of 0.2 at t 0.5 becomes
// 0.6.
Rgba Rgba::lighter(double t) const { return mix({1, 1, 1, a}, t); }

Rgba Rgba::darker(double t) const { return mix({0, 0, 0, a}, t); }

void setSource(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void addStop(cairo_pattern_t* pattern, double offset, const Rgba& c) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, c.a);
}

}  // namespace paint
