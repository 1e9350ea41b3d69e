/*
 * Builds shapes as functions that add an outline to a Cairo path when called, holding their sizes
 * and points by value so they can run later and more than once. Cairo stores path points already
 * transformed, so shapes that move, scale or rotate restore the matrix at once and a later stroke
 * keeps an even width. Y grows downward, so angles run clockwise and -90 degrees points up.
 * regularPolygon and starPoints return plain points, which roundedPolygon can turn into a shape.
 */
#include "tools/paint/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace paint {

namespace {

double radians(double deg) { return deg * std::numbers::pi / 180.0; }

Point toward(Point from, Point to, double dist) {
  double dx = to.x - from.x;
  double dy = to.y - from.y;
  double len = std::hypot(dx, dy);
  // Without this, two equal points would divide by zero.
  if (len <= 0) {
    return from;
  }
  return {from.x + dx / len * dist, from.y + dy / len * dist};
}

double distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

Shape circle(double cx, double cy, double r) {
  return [=](cairo_t* cr) {
    // Starts a fresh subpath; otherwise cairo_arc would draw a line from the current point to the
    // circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
  };
}

Shape ellipse(double cx, double cy, double rx, double ry, double angle) {
  return [=](cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, radians(angle));
    // A unit circle stretched by the radii; neither may be 0, as Cairo rejects such a matrix.
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    cairo_restore(cr);
  };
}

Shape rect(double x, double y, double w, double h) {
  return [=](cairo_t* cr) { cairo_rectangle(cr, x, y, w, h); };
}

Shape roundedRect(double x, double y, double w, double h, double r) {
  // A 12 by 14 box with r 10 gets 6, so opposite arcs meet instead of crossing.
  r = std::min({r, w / 2, h / 2});
  return [=](cairo_t* cr) {
    const double pi = std::numbers::pi;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
  };
}

Shape roundedPolygon(std::vector<Point> points, double r) {
  return [points = std::move(points), r](cairo_t* cr) {
    const std::size_t n = points.size();
    if (n < 3) {
      return;
    }
    // Each corner becomes a cubic from a point on the incoming edge to one on the outgoing edge,
    // both controls pulled toward the corner; 0.55 of the way gives a near-circular bend.
    cairo_new_sub_path(cr);
    for (std::size_t i = 0; i < n; ++i) {
      Point prev = points[(i + n - 1) % n];
      Point at = points[i];
      Point next = points[(i + 1) % n];
      // At most half of either edge is used, so neighbouring bends cannot overlap: on an edge of 6
      // a radius of 5 shrinks to 3.
      double d = std::min({r, distance(at, prev) / 2, distance(at, next) / 2});
      Point in = toward(at, prev, d);
      Point out = toward(at, next, d);
      if (i == 0) {
        cairo_move_to(cr, in.x, in.y);
      } else {
        cairo_line_to(cr, in.x, in.y);
      }
      const double k = 0.55;
      cairo_curve_to(cr, in.x + (at.x - in.x) * k, in.y + (at.y - in.y) * k, out.x + (at.x - out.x) * k,
                     out.y + (at.y - out.y) * k, out.x, out.y);
    }
    cairo_close_path(cr);
  };
}

std::vector<Point> regularPolygon(double cx, double cy, double radius, int sides, double angleDeg) {
  std::vector<Point> pts;
  for (int i = 0; i < sides; ++i) {
    double a = radians(angleDeg + 360.0 * i / sides);
    pts.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
  }
  return pts;
}

std::vector<Point> starPoints(double cx, double cy, double outer, double inner, int tips, double angleDeg) {
  std::vector<Point> pts;
  for (int i = 0; i < tips * 2; ++i) {
    // Tips and notches alternate: five tips give ten points 36 degrees apart, the even ones at the
    // outer radius.
    double a = radians(angleDeg + 180.0 * i / tips);
    double rad = i % 2 == 0 ? outer : inner;
    pts.push_back({cx + rad * std::cos(a), cy + rad * std::sin(a)});
  }
  return pts;
}

Shape teardrop(double cx, double top, double bottom, double r) {
  return [=](cairo_t* cr) {
    const double pi = std::numbers::pi;
    double cy = bottom - r;
    // For top 1, bottom 17 and r 5.5 the body's centre is at 11.5 and the upper control points of
    // the sides are at 5.725.
    double shoulder = top + (cy - top) * 0.45;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, top);
    cairo_curve_to(cr, cx + r * 0.25, shoulder, cx + r, cy - r * 0.75, cx + r, cy);
    cairo_arc(cr, cx, cy, r, 0, pi);
    cairo_curve_to(cr, cx - r, cy - r * 0.75, cx - r * 0.25, shoulder, cx, top);
    cairo_close_path(cr);
  };
}

Shape text(const std::string& s, double size, double cx, double cy) {
  return [=](cairo_t* cr) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, s.c_str(), &ext);
    // Ink 20 wide with a bearing of 2, centred on 30, starts from 30 - 10 - 2 = 18 and covers 20
    // to 40.
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    cairo_text_path(cr, s.c_str());
  };
}

Shape translated(Shape s, double dx, double dy) {
  return [s = std::move(s), dx, dy](cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    s(cr);
    cairo_restore(cr);
  };
}

Shape scaled(Shape s, double factor, double cx, double cy) {
  return [s = std::move(s), factor, cx, cy](cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, factor, factor);
    // The steps apply in reverse order: factor 2 about 10 takes 12 to 2, then 4, then 14.
    cairo_translate(cr, -cx, -cy);
    s(cr);
    cairo_restore(cr);
  };
}

Shape combined(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](cairo_t* cr) {
    a(cr);
    b(cr);
  };
}

}  // namespace paint
