/*
 * Draws shapes onto a Cairo context as flat or gradient fills, strokes, stripes, sheens and
 * blurred shadows. A Shape only adds its outline to the path, so the fills and strokes clear the
 * path, run the shape and then paint it. Shadows take a detour: the shape goes into an 8-bit mask
 * with the same transform, the mask is blurred in pixels and then painted in the shadow colour.
 * Colour, transform and clip are restored for the caller afterwards.
 */
#include "tools/paint/Effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace paint {

namespace {

void applyStops(cairo_pattern_t* p, const Stops& stops) {
  for (const auto& [offset, colour] : stops) {
    addStop(p, offset, colour);
  }
}

void fillWith(cairo_t* cr, const Shape& s, cairo_pattern_t* p) {
  cairo_save(cr);
  cairo_new_path(cr);
  s(cr);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_restore(cr);
}

// One box pass of the given radius along rows (or columns) of an 8-bit alpha plane.
void boxPass(std::vector<std::uint8_t>& plane, int w, int h, int stride, int radius, bool rows) {
  int lines = rows ? h : w;
  int len = rows ? w : h;
  std::vector<std::uint8_t> line(len);
  for (int l = 0; l < lines; ++l) {
    auto at = [&](int i) -> std::uint8_t& { return rows ? plane[l * stride + i] : plane[i * stride + l]; };
    // Results overwrite the plane in place, but the window still needs the old values behind it,
    // so the line is copied first.
    for (int i = 0; i < len; ++i) {
      line[i] = at(i);
    }
    int sum = 0;
    // Pixels beyond the ends count as 0 while the divisor stays the full window, so alpha fades at
    // the borders. With radius 1 the row 0 0 90 0 0 becomes 0 30 30 30 0.
    int window = radius * 2 + 1;
    for (int i = -radius; i <= radius; ++i) {
      sum += (i >= 0 && i < len) ? line[i] : 0;
    }
    for (int i = 0; i < len; ++i) {
      at(i) = static_cast<std::uint8_t>(sum / window);
      int add = i + radius + 1;
      int drop = i - radius;
      sum += (add < len ? line[add] : 0) - (drop >= 0 ? line[drop] : 0);
    }
  }
}

// Three box passes approximate a gaussian.
void blurAlpha(cairo_surface_t* surface, double radiusPx) {
  // Cairo requires a flush before its bytes are touched directly and a mark-dirty afterwards.
  cairo_surface_flush(surface);
  int w = cairo_image_surface_get_width(surface);
  int h = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<std::uint8_t> plane(data, data + static_cast<std::size_t>(stride) * h);
  // A radius of 5 pixels gives lround(2.94) = 3 for each pass; the floor of 1 means even a blur of
  // 0 softens a little.
  int r = std::max(1, static_cast<int>(std::lround(radiusPx / 1.7)));
  for (int pass = 0; pass < 3; ++pass) {
    boxPass(plane, w, h, stride, r, true);
    boxPass(plane, w, h, stride, r, false);
  }
  std::copy(plane.begin(), plane.end(), data);
  cairo_surface_mark_dirty(surface);
}

// An alpha plane the size of the target, with the same transform as cr.
cairo_surface_t* maskLike(cairo_t* cr, cairo_t** maskCr) {
  cairo_surface_t* target = cairo_get_target(cr);
  int w = cairo_image_surface_get_width(target);
  int h = cairo_image_surface_get_height(target);
  // The mask starts fully transparent. The caller must destroy both it and the context in maskCr.
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  *maskCr = cairo_create(mask);
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  cairo_set_matrix(*maskCr, &m);
  return mask;
}

// Length in pixels of one horizontal unit; a different vertical scale is not taken into account.
double pixelScale(cairo_t* cr) {
  double x = 1;
  double y = 0;
  cairo_user_to_device_distance(cr, &x, &y);
  return std::hypot(x, y);
}

void paintMask(cairo_t* cr, cairo_surface_t* mask, const Rgba& c) {
  cairo_save(cr);
  // The mask is already in device pixels, so the transform must be dropped or it would apply
  // twice.
  cairo_identity_matrix(cr);
  setSource(cr, c);
  cairo_mask_surface(cr, mask, 0, 0);
  cairo_restore(cr);
}

}  // namespace

void fill(cairo_t* cr, const Shape& s, const Rgba& c) {
  cairo_save(cr);
  cairo_new_path(cr);
  s(cr);
  setSource(cr, c);
  cairo_fill(cr);
  cairo_restore(cr);
}

void fillLinear(cairo_t* cr, const Shape& s, Point from, Point to, const Stops& stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
  applyStops(p, stops);
  fillWith(cr, s, p);
  cairo_pattern_destroy(p);
}

void fillRadial(cairo_t* cr, const Shape& s, Point inner, double r0, Point outer, double r1, const Stops& stops) {
  cairo_pattern_t* p = cairo_pattern_create_radial(inner.x, inner.y, r0, outer.x, outer.y, r1);
  applyStops(p, stops);
  fillWith(cr, s, p);
  cairo_pattern_destroy(p);
}

void outline(cairo_t* cr, const Shape& s, const Rgba& c, double width) {
  cairo_save(cr);
  cairo_new_path(cr);
  s(cr);
  setSource(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void innerOutline(cairo_t* cr, const Shape& s, const Rgba& c, double width) {
  clipped(cr, s, [&] { outline(cr, s, c, width * 2); });
}

void softShadow(cairo_t* cr, const Shape& s, double dx, double dy, double blur, const Rgba& c) {
  cairo_t* mcr = nullptr;
  cairo_surface_t* mask = maskLike(cr, &mcr);
  cairo_translate(mcr, dx, dy);
  s(mcr);
  cairo_set_source_rgba(mcr, 0, 0, 0, 1);
  cairo_fill(mcr);
  cairo_destroy(mcr);
  blurAlpha(mask, blur * pixelScale(cr));
  paintMask(cr, mask, c);
  cairo_surface_destroy(mask);
}

void innerShadow(cairo_t* cr, const Shape& s, double dx, double dy, double blur, const Rgba& c) {
  cairo_t* mcr = nullptr;
  cairo_surface_t* mask = maskLike(cr, &mcr);
  // Fills the whole mask, then clears the moved shape out of it. Blurring lets the rest bleed
  // inward and the clip keeps that inside the shape; a positive dy leaves the shade along the top.
  cairo_set_source_rgba(mcr, 0, 0, 0, 1);
  cairo_paint(mcr);
  cairo_set_operator(mcr, CAIRO_OPERATOR_CLEAR);
  cairo_translate(mcr, dx, dy);
  s(mcr);
  cairo_fill(mcr);
  cairo_destroy(mcr);
  blurAlpha(mask, blur * pixelScale(cr));
  clipped(cr, s, [&] { paintMask(cr, mask, c); });
  cairo_surface_destroy(mask);
}

void gloss(cairo_t* cr, const Shape& s, const Shape& glossShape, double y0, double y1, double top, double bottom) {
  clipped(cr, s, [&] {
    fillLinear(cr, glossShape, {0, y0}, {0, y1}, {{0, Rgba{1, 1, 1, top}}, {1, Rgba{1, 1, 1, bottom}}});
  });
}

void stripes(cairo_t* cr, const Shape& s, bool horizontal, int count, double band, double gap, const Rgba& c,
             double cx, double cy, double extent) {
  clipped(cr, s, [&] {
    // Three bands of 4 with gaps of 2 make 16, so they start at -8, -2 and 4 from the centre.
    // extent is half a band's length.
    double total = count * band + (count - 1) * gap;
    for (int i = 0; i < count; ++i) {
      double off = -total / 2 + i * (band + gap);
      Shape bar = horizontal ? rect(cx - extent, cy + off, extent * 2, band) : rect(cx + off, cy - extent, band, extent * 2);
      fill(cr, bar, c);
    }
  });
}

void clipped(cairo_t* cr, const Shape& s, const std::function<void()>& draw) {
  cairo_save(cr);
  cairo_new_path(cr);
  s(cr);
  cairo_clip(cr);
  draw();
  cairo_restore(cr);
}

}  // namespace paint
