#pragma once
#include <cairo.h>

#include <cstdint>

namespace paint {

// A colour with straight (not premultiplied) alpha, channels in 0..1.
struct Rgba {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 1;

  static Rgba hex(std::uint32_t rgb, double alpha = 1.0);
  Rgba withAlpha(double alpha) const;
  Rgba mix(const Rgba& other, double t) const;
  Rgba lighter(double t) const;
  Rgba darker(double t) const;
};

void setSource(cairo_t* cr, const Rgba& c);
void addStop(cairo_pattern_t* pattern, double offset, const Rgba& c);

}  // namespace paint
