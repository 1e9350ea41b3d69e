/*
 * Registers six square icons with a sprite table, each as a name, a size and a function that
 * paints it with Cairo. A paint function takes its centre from the width it is given and works
 * from back to front, because later layers cover earlier ones. The close, settings and back icons
 * only build a Shape and pass it to one shared painter, which gives them the same rim and shading.
 */
#include <cmath>
#include <numbers>

#include "tools/paint/Effects.h"
#include "tools/paint/SpriteTable.h"
#include "tools/paint/sprites/SpriteGroups.h"

namespace paint {

namespace {

const Rgba kGlyphEdge = Rgba::hex(0x5a2a5e);

// A star with one tip up reaches the full radius above its centre but only about 0.81 of it below,
// so the centre is moved down a little. With c = 30 and outer = 27 it sits at y = 31.62.
Shape starShape(double c, double outer) { return roundedPolygon(starPoints(c, c + outer * 0.06, outer, outer * 0.5, 5, -90), outer * 0.14); }

void star(cairo_t* cr, double w, double) {
  double c = w / 2;
  Shape s = starShape(c, c - 3);
  softShadow(cr, s, 0, 2, 2, {0.3, 0.12, 0, 0.45});
  fillRadial(cr, s, {c - 6, c - 8}, 0, {c, c}, c,
             {{0, Rgba::hex(0xfffbc0)}, {0.35, Rgba::hex(0xffe03a)}, {0.8, Rgba::hex(0xffb400)}, {1, Rgba::hex(0xf08a00)}});
  outline(cr, s, Rgba::hex(0xa85400), 2.4);
  innerOutline(cr, s, Rgba::hex(0xfff4a8).withAlpha(0.6), 1.2);
  gloss(cr, s, scaled(s, 0.7, c - 3, c - 10), 3, c + 2, 0.75, 0);
  fill(cr, ellipse(c - 5, c - 6, 4, 2.2, -35), {1, 1, 1, 0.85});
}

void starEmpty(cairo_t* cr, double w, double) {
  double c = w / 2;
  // Same outline and radius as the full star, so one can replace the other without a visible
  // shift.
  Shape s = starShape(c, c - 3);
  fill(cr, s, {0.16, 0.08, 0.28, 0.55});
  innerShadow(cr, s, 0, 2, 3, {0, 0, 0, 0.55});
  outline(cr, s, {1, 1, 1, 0.55}, 1.6);
}

void coin(cairo_t* cr, double w, double) {
  double c = w / 2;
  double r = c - 3;
  Shape edgeS = circle(c, c + 2, r);
  Shape face = circle(c, c, r);
  softShadow(cr, edgeS, 0, 1.5, 2, {0.3, 0.15, 0, 0.45});
  fill(cr, edgeS, Rgba::hex(0xb86a00));
  fillRadial(cr, face, {c - 6, c - 7}, 0, {c, c}, r,
             {{0, Rgba::hex(0xfff2a0)}, {0.5, Rgba::hex(0xffcc2a)}, {1, Rgba::hex(0xe89400)}});
  outline(cr, face, Rgba::hex(0x9a5200), 2);
  // A raised inner ring and an embossed star.
  Shape ring = circle(c, c, r * 0.72);
  // The light copy goes down first and 0.8 lower; the dark ring then covers all but its lower lip,
  // which reads as relief. The star below uses the same trick.
  outline(cr, translated(ring, 0, 0.8), Rgba::hex(0xfff6c0).withAlpha(0.8), 1.4);
  outline(cr, ring, Rgba::hex(0xc27400), 1.4);
  Shape mark = roundedPolygon(starPoints(c, c + 0.6, r * 0.5, r * 0.24, 5, -90), 1.2);
  fill(cr, translated(mark, 0, 1), Rgba::hex(0xfff3b0).withAlpha(0.9));
  fillLinear(cr, mark, {0, c - r * 0.5}, {0, c + r * 0.5}, {{0, Rgba::hex(0xe08c00)}, {1, Rgba::hex(0xc06c00)}});
  gloss(cr, face, ellipse(c - 4, c - 8, r * 0.8, r * 0.5, -25), c - r, c, 0.6, 0);
}

// A white glyph with a dark rim and a drop, readable on any button.
void glyph(cairo_t* cr, const Shape& s) {
  softShadow(cr, s, 0, 2, 1.5, {0, 0, 0, 0.4});
  // The rim must come before the fill, which then hides the part of the stroke lying inside the
  // shape.
  outline(cr, s, kGlyphEdge, 4.5);
  fillLinear(cr, s, {0, 6}, {0, 42}, {{0, Rgba::hex(0xffffff)}, {1, Rgba::hex(0xe6ddf0)}});
}

Shape closeShape(double c) {
  // A plus of two bars, turned a quarter of a right angle.
  const double a = 4.5;
  const double l = 15;
  std::vector<Point> plus = {{-a, -l}, {a, -l}, {a, -a}, {l, -a}, {l, a}, {a, a},
                             {a, l}, {-a, l}, {-a, a}, {-l, a}, {-l, -a}, {-a, -a}};
  double cs = std::cos(std::numbers::pi / 4);
  for (Point& p : plus) {
    // This is a 45 degree turn, where sine and cosine are equal, so one factor serves both axes.
    // The corner (4.5, -15) lands at about (13.8, -7.4) from the centre.
    p = {c + (p.x - p.y) * cs, c + (p.x + p.y) * cs};
  }
  return roundedPolygon(plus, 2.5);
}

Shape gearShape(double c) {
  std::vector<Point> teeth;
  const int count = 8;
  for (int i = 0; i < count; ++i) {
    double base = 2 * std::numbers::pi * i / count;
    double half = std::numbers::pi / count;
    for (auto [off, rad] : {std::pair{-half * 0.95, 13.5}, {-half * 0.5, 18.5}, {half * 0.5, 18.5}, {half * 0.95, 13.5}}) {
      teeth.push_back({c + rad * std::cos(base + off), c + rad * std::sin(base + off)});
    }
  }
  Shape outer = roundedPolygon(teeth, 1.6);
  Shape hole = [c](cairo_t* cr) {
    cairo_new_sub_path(cr);
    // The hole runs against the direction of the teeth, so under the winding rule the two cancel
    // and the middle stays empty.
    cairo_arc_negative(cr, c, c, 6, 2 * std::numbers::pi, 0);
    cairo_close_path(cr);
  };
  return combined(outer, hole);
}

Shape backShape(double c) {
  return roundedPolygon({{c - 16, c}, {c - 2, c - 14}, {c - 2, c - 6}, {c + 15, c - 6}, {c + 15, c + 6}, {c - 2, c + 6}, {c - 2, c + 14}},
                        2.5);
}

void addIcon(SpriteTable& t, const std::string& name, double size, DrawFn fn) {
  t.add({name, size, size, {0.5, 0.5}, {0, 0, 0, 0}, std::move(fn)});
}

}  // namespace

void addIconSprites(SpriteTable& t) {
  addIcon(t, "icon_star", 60, star);
  addIcon(t, "icon_star_empty", 60, starEmpty);
  addIcon(t, "icon_coin", 48, coin);
  addIcon(t, "icon_close", 48, [](cairo_t* cr, double w, double) { glyph(cr, closeShape(w / 2)); });
  addIcon(t, "icon_settings", 48, [](cairo_t* cr, double w, double) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    glyph(cr, gearShape(w / 2));
  });
  addIcon(t, "icon_back", 48, [](cairo_t* cr, double w, double) { glyph(cr, backShape(w / 2)); });
}

}  // namespace paint
