// The in-level display and its popups: the top bar, panels, the moves badge, the star gauge, the
// booster row, the goal icons and the goal message's and tutorial's pieces.
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "tools/paint/Effects.h"
#include "tools/paint/SpriteTable.h"
#include "tools/paint/sprites/CandyColors.h"
#include "tools/paint/sprites/SpriteGroups.h"

namespace paint {

namespace {

const Rgba kPinkLight = Rgba::hex(0xffb3d6);
const Rgba kPink = Rgba::hex(0xf06aa8);
const Rgba kPinkDeep = Rgba::hex(0xc23a7e);
const Rgba kPinkEdge = Rgba::hex(0x8a1f5a);
const Rgba kCream = Rgba::hex(0xfff8ec);
const Rgba kCreamDeep = Rgba::hex(0xfbdcb8);
const Rgba kBrown = Rgba::hex(0xb8683c);

// Another sprite of the table drawn into a box of this size (centred, scaled to fit).
DrawFn drawnFrom(const SpriteTable& t, const std::string& name, double scale = 1.0) {
  // The lookup happens at registration, not at drawing, so a wrong order of add calls fails at
  // once with the missing sprite's name.
  const SpriteDef* src = t.find(name);
  if (!src) throw std::invalid_argument("sprite \"" + name + "\" must be added before the sprites drawn from it");
  // The draw function and size are copied, so the returned function keeps no pointer into the
  // table.
  DrawFn draw = src->draw;
  double sw = src->width, sh = src->height;
  return [draw, sw, sh, scale](cairo_t* cr, double w, double h) {
    // The smaller ratio keeps the proportions. The 150x150 moves badge in a 60x60 box gives k =
    // 60/150 = 0.4 and no offset; a scale below 1 leaves an even margin round the picture.
    double k = std::min(w / sw, h / sh) * scale;
    cairo_save(cr);
    cairo_translate(cr, (w - sw * k) / 2, (h - sh * k) / 2);
    cairo_scale(cr, k, k);
    // The source is given its own size, not the box's, because many painters use fixed distances.
    // The scale on the context shrinks those along with the rest.
    draw(cr, sw, sh);
    cairo_restore(cr);
  };
}

// A glossy pink candy surface filling the shape.
void candyPink(cairo_t* cr, const Shape& s, double y0, double y1) {
  // y0 and y1 are the shape's top and bottom in the current coordinates. They have to follow the
  // shape, or only part of the light to dark run shows on it.
  fillLinear(cr, s, {0, y0}, {0, y1}, {{0, kPinkLight}, {0.45, kPink}, {1, kPinkDeep}});
}

void hudBar(cairo_t* cr, double w, double h) {
  // Flat at the top (it runs off the screen), rounded at the bottom, on a darker lip.
  Shape lip = roundedRect(-30, -30, w + 60, h + 24, 30);
  // Both rectangles start 30 outside the canvas at the top and sides, so no outline edge shows
  // there. The body ends at h - 12 and the lip at h - 6, which leaves a dark strip 6 high under
  // the body.
  Shape body = roundedRect(-30, -30, w + 60, h + 18, 28);
  softShadow(cr, lip, 0, 4, 5, {0.25, 0.02, 0.18, 0.5});
  fill(cr, lip, kPinkEdge);
  candyPink(cr, body, 0, h - 12);
  clipped(cr, body, [&] {
    // Soft diagonal candy stripes, faint enough to stay calm behind the numbers.
    for (double x = -h; x < w + h; x += 22) {
      // Each stripe is 9 wide in a pitch of 22 and moves right by h on its way down. The loop
      // therefore starts at -h, so the lower left corner gets stripes too.
      cairo_move_to(cr, x, -4);
      cairo_line_to(cr, x + 9, -4);
      cairo_line_to(cr, x + 9 + h, h);
      cairo_line_to(cr, x + h, h);
      cairo_close_path(cr);
    }
    // The loop only gathers the stripes into one path; this single fill paints them all and clears
    // the path.
    setSource(cr, {1, 1, 1, 0.07});
    cairo_fill(cr);
  });
  gloss(cr, body, roundedRect(6, 0, w - 12, h * 0.42, 16), 0, h * 0.42, 0.45, 0.0);
  innerOutline(cr, body, {1, 1, 1, 0.35}, 2);
}

void hudPanel(cairo_t* cr, double w, double h) {
  // The inset is 5 at the sides, 4 at the top and 6 at the bottom, where the shadow falls. The
  // corners end 5 + 20 = 25 from the sides and 26 from the bottom, inside the border of 32 given
  // at registration. A larger radius or inset must stay within that border.
  Shape body = roundedRect(5, 4, w - 10, h - 10, 20);
  softShadow(cr, body, 0, 3, 4, {0.35, 0.05, 0.2, 0.45});
  fillLinear(cr, body, {0, 4}, {0, h - 6}, {{0, kCream}, {0.55, Rgba::hex(0xfff0da)}, {1, kCreamDeep}});
  outline(cr, body, kBrown, 2.5);
  innerOutline(cr, body, {1, 1, 1, 0.9}, 2.5);
  innerShadow(cr, body, 0, -2, 3, Rgba::hex(0xd99a62).withAlpha(0.3));
}

void hudPill(cairo_t* cr, double w, double h) {
  // A radius of half the body's height makes the ends half circles. At 46 high that is 39 / 2 =
  // 19.5, so the curve ends at x = 22.5, just inside the border of 24.
  Shape body = roundedRect(3, 3, w - 6, h - 7, (h - 7) / 2);
  softShadow(cr, body, 0, 2, 2.5, {0.25, 0.02, 0.15, 0.45});
  fillLinear(cr, body, {0, 3}, {0, h - 4}, {{0, Rgba::hex(0xb57cf0)}, {0.55, Rgba::hex(0x8a4fd6)}, {1, Rgba::hex(0x6a34b0)}});
  outline(cr, body, Rgba::hex(0x45207a), 2);
  gloss(cr, body, roundedRect(10, 5, w - 20, (h - 7) * 0.42, 8), 5, 5 + (h - 7) * 0.42, 0.55, 0.05);
}

void movesBadge(cairo_t* cr, double w, double) {
  double c = w / 2;
  // At 150 wide the ring has radius 70 and the disc 60, so a cream rim 10 wide stays visible. The
  // distances are fixed, so smaller uses have to go through drawnFrom and not just pass a smaller
  // w.
  Shape ring = circle(c, c, c - 5);
  Shape disc = circle(c, c, c - 15);
  softShadow(cr, ring, 0, 4, 5, {0.3, 0.02, 0.2, 0.5});
  fillLinear(cr, ring, {0, 5}, {0, w - 5}, {{0, kCream}, {1, kCreamDeep}});
  outline(cr, ring, kPinkEdge, 3);
  // The bright point sits up and to the left of the centre. The outer circle is 3 larger than the
  // disc, so the darkest stop is approached at the edge but not reached.
  fillRadial(cr, disc, {c - 18, c - 24}, 0, {c, c}, c - 12,
             {{0, Rgba::hex(0xffc2df)}, {0.4, kPink}, {0.85, kPinkDeep}, {1, Rgba::hex(0x9a2a66)}});
  innerShadow(cr, disc, 0, 3, 4, {0.35, 0, 0.15, 0.45});
  outline(cr, disc, kPinkEdge, 2.5);
  gloss(cr, disc, ellipse(c, c - 28, c * 0.62, c * 0.3), 15, c - 6, 0.5, 0.0);
}

void gaugeTrack(cairo_t* cr, double w, double h) {
  // At 18 high the radius is 8 and the inset 1, so the round end takes exactly the border of 9.
  // Changing the height means changing that border as well.
  Shape s = roundedRect(1, 1, w - 2, h - 2, (h - 2) / 2);
  fill(cr, s, Rgba::hex(0x5a2a4a).withAlpha(0.55));
  innerShadow(cr, s, 0, 2, 2.5, {0, 0, 0, 0.5});
  outline(cr, s, {1, 1, 1, 0.6}, 1.2);
}

void gaugeFill(cairo_t* cr, double w, double h) {
  // The inset is 2.5 against the track's 1 at the same height of 18, so a rim of the track stays
  // visible round the fill.
  Shape s = roundedRect(2.5, 2.5, w - 5, h - 5, (h - 5) / 2);
  fillLinear(cr, s, {0, 2.5}, {0, h - 2.5}, {{0, Rgba::hex(0xfff6a0)}, {0.5, Rgba::hex(0xffcc22)}, {1, Rgba::hex(0xf08a00)}});
  gloss(cr, s, roundedRect(5, 3, w - 10, (h - 5) * 0.4, 3), 3, 3 + (h - 5) * 0.4, 0.7, 0.1);
}

void checkBadge(cairo_t* cr, double w, double) {
  double c = w / 2;
  Shape disc = circle(c, c, c - 3);
  softShadow(cr, disc, 0, 2, 2, {0, 0.15, 0, 0.45});
  fillRadial(cr, disc, {c - 6, c - 8}, 0, {c, c}, c, {{0, Rgba::hex(0xb6ff8a)}, {0.55, Rgba::hex(0x4cc62c)}, {1, Rgba::hex(0x238a14)}});
  outline(cr, disc, Rgba::hex(0x155e0c), 2);
  Shape tick = roundedPolygon({{c - 12, c + 1}, {c - 7, c - 4}, {c - 3, c + 2}, {c + 9, c - 11}, {c + 13, c - 6},
                               {c - 3, c + 11}},
                              1.5);
  // The same tick, 1.5 lower and dark, goes under the white one as its shadow. The gloss comes
  // last and passes over both.
  fill(cr, translated(tick, 0, 1.5), {0, 0.25, 0, 0.5});
  fill(cr, tick, {1, 1, 1, 1});
  gloss(cr, disc, ellipse(c - 2, c - 9, c * 0.62, c * 0.36, -15), 3, c, 0.55, 0);
}

// Only the width is used, for both axes, so the box must be square. The rim is stroked after the
// inner shadow and so stays crisp on top of it.
void roundPlate(cairo_t* cr, double w, Rgba rim, Rgba top, Rgba bottom) {
  double c = w / 2;
  Shape plate = circle(c, c, c - 4);
  softShadow(cr, plate, 0, 3, 3.5, {0.25, 0.02, 0.18, 0.45});
  fillLinear(cr, plate, {0, 4}, {0, w - 4}, {{0, top}, {1, bottom}});
  innerShadow(cr, plate, 0, 3, 4, {0.4, 0.1, 0.2, 0.35});
  outline(cr, plate, rim, 3);
  innerOutline(cr, plate, {1, 1, 1, 0.7}, 2);
}

// Paints just the disc and its shine; a caller that wants a sign on it, as plusBadge does, draws
// that afterwards so the gloss does not cover it.
void numberBadge(cairo_t* cr, double w, Rgba light, Rgba base, Rgba edge) {
  double c = w / 2;
  Shape disc = circle(c, c, c - 2);
  softShadow(cr, disc, 0, 1.5, 1.5, {0, 0, 0, 0.4});
  fillRadial(cr, disc, {c - 4, c - 5}, 0, {c, c}, c, {{0, light}, {0.6, base}, {1, base.darker(0.2)}});
  outline(cr, disc, edge, 1.8);
  gloss(cr, disc, ellipse(c, c - 6, c * 0.6, c * 0.32), 2, c, 0.6, 0);
}

void plusBadge(cairo_t* cr, double w, double) {
  numberBadge(cr, w, Rgba::hex(0xb6ff8a), Rgba::hex(0x3fbf2c), Rgba::hex(0x1e6a12));
  double c = w / 2;
  // Twelve corners, clockwise from the top left of the upper arm. The arms reach 9 from the centre
  // and are 5.2 thick, which fits the disc's radius of 14 in a 32 box.
  Shape plus = roundedPolygon({{c - 2.6, c - 9}, {c + 2.6, c - 9}, {c + 2.6, c - 2.6}, {c + 9, c - 2.6}, {c + 9, c + 2.6},
                               {c + 2.6, c + 2.6}, {c + 2.6, c + 9}, {c - 2.6, c + 9}, {c - 2.6, c + 2.6}, {c - 9, c + 2.6},
                               {c - 9, c - 2.6}, {c - 2.6, c - 2.6}},
                              1);
  fill(cr, translated(plus, 0, 1), {0, 0.2, 0, 0.5});
  fill(cr, plus, {1, 1, 1, 1});
}

// ---- booster icons (58x58) ----

void hammerIcon(cairo_t* cr, double w, double) {
  double c = w / 2;
  cairo_save(cr);
  // Cairo applies these to a point in reverse: scale, then turn, then move. The hammer can thus be
  // drawn upright round (0, 0); the turn of -45 degrees sends the head to the upper left and the
  // handle to the lower right.
  cairo_translate(cr, c + 1, c + 2);
  cairo_rotate(cr, -std::numbers::pi / 4);
  cairo_scale(cr, 0.82, 0.82);
  // Handle: a striped candy stick.
  Shape handle = roundedRect(-4, -4, 8, 30, 4);
  softShadow(cr, handle, 1.5, 2, 2, {0, 0, 0, 0.35});
  fillLinear(cr, handle, {-4, 0}, {4, 0}, {{0, Rgba::hex(0xfff3e6)}, {1, Rgba::hex(0xe8cdb4)}});
  clipped(cr, handle, [&] {
    // The slanted stripes reach x = -6 and 6 while the handle ends at -4 and 4, so the clip cuts
    // them flush with its sides.
    for (double y = -6; y < 28; y += 8) {
      cairo_move_to(cr, -6, y);
      cairo_line_to(cr, 6, y + 5);
      cairo_line_to(cr, 6, y + 8);
      cairo_line_to(cr, -6, y + 3);
      cairo_close_path(cr);
    }
    setSource(cr, Rgba::hex(0xe8333c));
    cairo_fill(cr);
  });
  outline(cr, handle, Rgba::hex(0x7a2a1a), 1.6);
  // Head: a glossy pink mallet with white caps.
  Shape head = roundedRect(-19, -22, 38, 20, 6);
  // The head spans y = -22 to -2 and the handle starts at -4, so painting the head second hides
  // the joint.
  softShadow(cr, head, 1.5, 2.5, 2.5, {0, 0, 0, 0.4});
  fillLinear(cr, head, {0, -22}, {0, -2}, {{0, kPinkLight}, {0.5, kPink}, {1, kPinkDeep}});
  // The caps stand 1 above and 1 below the head at both ends. The head's outline follows after
  // them, so its line runs across the caps.
  for (double x : {-19.0, 13.0}) {
    Shape cap = roundedRect(x, -23, 6, 22, 3);
    fillLinear(cr, cap, {0, -23}, {0, -1}, {{0, Rgba::hex(0xffffff)}, {1, Rgba::hex(0xe6d8ee)}});
    outline(cr, cap, kPinkEdge, 1.4);
  }
  outline(cr, head, kPinkEdge, 2);
  gloss(cr, head, roundedRect(-14, -21, 28, 7, 3), -21, -14, 0.7, 0.05);
  cairo_restore(cr);
}

void packIcon(const std::array<DrawFn, 3>& candies, cairo_t* cr, double w, double h) {
  // A striped paper cup of candies: three of them heaped on top.
  Shape cup = roundedPolygon({{10, 26}, {w - 10, 26}, {w - 15, h - 5}, {15, h - 5}}, 3);
  softShadow(cr, cup, 0, 2, 2.5, {0, 0, 0, 0.4});
  fillLinear(cr, cup, {0, 26}, {0, h - 5}, {{0, Rgba::hex(0xfffaf4)}, {1, Rgba::hex(0xf0dccc)}});
  clipped(cr, cup, [&] {
    for (double x = 4; x < w; x += 10) {
      cairo_move_to(cr, x, 26);
      cairo_line_to(cr, x + 5, 26);
      cairo_line_to(cr, x + 4 + (x - w / 2) * 0.12, h);
      cairo_line_to(cr, x - 1 + (x - w / 2) * 0.12, h);
      cairo_close_path(cr);
    }
    setSource(cr, kPink);
    cairo_fill(cr);
  });
  // Centres of the three candies in the 58 wide box. The last one, in the middle and 7 higher, is
  // painted over the other two and makes the top of the heap.
  const double xs[] = {16, 42, 29};
  const double ys[] = {22, 22, 15};
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    // Each candy gets a 24x24 box, so half of that is taken off to turn a centre into a corner.
    cairo_translate(cr, xs[i] - 12, ys[i] - 12);
    candies[static_cast<size_t>(i)](cr, 24, 24);
    cairo_restore(cr);
  }
  // The rim comes after the candies and covers them from y = 24 to 31, so they seem to sit in the
  // cup. Painted earlier, it would vanish behind them.
  Shape rim = roundedRect(7, 24, w - 14, 7, 3);
  fillLinear(cr, rim, {0, 24}, {0, 31}, {{0, kPinkLight}, {1, kPinkDeep}});
  outline(cr, rim, kPinkEdge, 1.5);
  outline(cr, cup, Rgba::hex(0x9a3a5a), 1.8);
}

// Two arrows chasing each other round a circle.
void shuffleIcon(cairo_t* cr, double w, double) {
  double c = w / 2;
  const double r = 17;
  auto arrow = [&](double from) {
    // Captures by value, because the returned function is called after arrow has returned and its
    // parameter is gone.
    return [=](cairo_t* ctx) {
      // The band sweeps 0.78 of a half turn, about 140 degrees, and the tip reaches 0.42 radians,
      // about 24 degrees, further. With the two arrows half a turn apart, some 15 degrees stay
      // free between a tip and the next tail.
      double a0 = from, a1 = from + std::numbers::pi * 0.78;
      // Starts a fresh contour, as cairo_arc would otherwise draw a line from any current point to
      // the arc's start.
      cairo_new_sub_path(ctx);
      cairo_arc(ctx, c, c, r + 5, a0, a1);
      double hx = c + (r + 12) * std::cos(a1), hy = c + (r + 12) * std::sin(a1);
      double tx = c + r * std::cos(a1 + 0.42), ty = c + r * std::sin(a1 + 0.42);
      double lx = c + (r - 12) * std::cos(a1), ly = c + (r - 12) * std::sin(a1);
      cairo_line_to(ctx, hx, hy);
      cairo_line_to(ctx, tx, ty);
      cairo_line_to(ctx, lx, ly);
      // Runs back along the inner radius, from the head to the tail, so the path encloses a band
      // 10 wide instead of a pie slice.
      cairo_arc_negative(ctx, c, c, r - 5, a1, a0);
      cairo_close_path(ctx);
    };
  };
  for (double from : {-std::numbers::pi * 0.95, std::numbers::pi * 0.05}) {
    Shape s = arrow(from);
    softShadow(cr, s, 0, 2, 2, {0, 0, 0, 0.4});
    fillLinear(cr, s, {0, c - r - 10}, {0, c + r + 10}, {{0, Rgba::hex(0x9ff0ff)}, {0.5, Rgba::hex(0x2fb8ee)}, {1, Rgba::hex(0x1670c8)}});
    outline(cr, s, Rgba::hex(0x0d3f7a), 1.8);
  }
  fill(cr, ellipse(c - 10, c - 16, 5, 2.4, -30), {1, 1, 1, 0.8});
}

// A line bomb with two small arrows along its line.
DrawFn lineBoosterIcon(const SpriteTable& t, const std::string& candy, bool horizontal) {
  // Drawn at 0.8 of the fitted size to leave room at the edges for the arrows, which go on top.
  DrawFn body = drawnFrom(t, candy, 0.8);
  return [body, horizontal](cairo_t* cr, double w, double h) {
    body(cr, w, h);
    double c = w / 2;
    for (double dir : {-1.0, 1.0}) {
      // In a 58 box c is 29, so the right or lower arrow has its tip at 56 and its base at 47, and
      // the other one at 2 and 11. Multiplying by dir mirrors them, and c serves both axes because
      // the box is square.
      double tip = c + dir * (c - 2), base = c + dir * (c - 11);
      std::vector<Point> tri = horizontal ? std::vector<Point>{{tip, c}, {base, c - 7}, {base, c + 7}}
                                          : std::vector<Point>{{c, tip}, {c - 7, base}, {c + 7, base}};
      Shape s = roundedPolygon(tri, 1.5);
      fill(cr, s, {1, 1, 1, 1});
      outline(cr, s, Rgba::hex(0x5a2a5e), 1.6);
    }
  };
}

// ---- goal icons (48x48): plain candies, made specials as the board shows them in a pearl of no candy colour, treats and jelly ----

void jellyIcon(cairo_t* cr, double w, double) {
  // The height is worked out from w as well, so this icon relies on a square box.
  Shape s = roundedRect(5, 7, w - 10, w - 12, 10);
  softShadow(cr, s, 0, 2, 2, {0, 0, 0, 0.35});
  fillLinear(cr, s, {0, 7}, {0, w - 5}, {{0, Rgba::hex(0xffc6e6)}, {0.5, Rgba::hex(0xff7ec4)}, {1, Rgba::hex(0xd6409a)}});
  outline(cr, s, Rgba::hex(0x9a2a6a), 2);
  gloss(cr, s, roundedRect(9, 9, w - 18, w * 0.3, 7), 9, 9 + w * 0.3, 0.75, 0.05);
  fill(cr, circle(w - 15, w - 16, 3), {1, 1, 1, 0.5});
}

// ---- popup pieces ----

void messageBand(cairo_t* cr, double w, double h) {
  Shape band = rect(0, 8, w, h - 16);
  softShadow(cr, band, 0, 4, 6, {0.2, 0.02, 0.15, 0.5});
  fillLinear(cr, band, {0, 8}, {0, h - 8}, {{0, kCream}, {0.5, Rgba::hex(0xfff0dc)}, {1, kCreamDeep}});
  // The trims take 12 at the top and bottom of the band, from y = 8 and from h - 20. With the thin
  // line beyond each they reach 22 in from the sprite's edge, inside the border of 30.
  for (double y : {8.0, h - 20}) {
    Shape trim = rect(0, y, w, 12);
    candyPink(cr, trim, y, y + 12);
    fill(cr, rect(0, y + 1.5, w, 2.5), {1, 1, 1, 0.45});
  }
  fill(cr, rect(0, 20, w, 2), kBrown.withAlpha(0.35));
  fill(cr, rect(0, h - 22, w, 2), kBrown.withAlpha(0.35));
}

void ribbon(cairo_t* cr, double w, double h) {
  // Folded tails behind a glossy band.
  for (double dir : {-1.0, 1.0}) {
    double x = dir < 0 ? 2 : w - 2;
    // For the left tail x is 2 and dir is -1, so it runs from 2 to 36 with its notch cut in to x =
    // 12. The band starts at 16 and covers the inner part. Tail and band corners all lie within
    // the side borders of 48.
    Shape tail = roundedPolygon({{x, 16}, {x - dir * 34, 16}, {x - dir * 34, h - 10}, {x, h - 10}, {x - dir * 10, (h + 6) / 2}}, 2);
    fill(cr, tail, kPinkDeep.darker(0.15));
    outline(cr, tail, kPinkEdge, 1.8);
  }
  Shape band = roundedRect(16, 4, w - 32, h - 20, 10);
  softShadow(cr, band, 0, 3, 3, {0.25, 0, 0.15, 0.45});
  candyPink(cr, band, 4, h - 16);
  outline(cr, band, kPinkEdge, 2.2);
  gloss(cr, band, roundedRect(22, 6, w - 44, (h - 20) * 0.42, 8), 6, 6 + (h - 20) * 0.42, 0.55, 0.05);
}

void arrowRight(cairo_t* cr, double w, double h) {
  double c = h / 2;
  // The shaft is 14 thick and ends 22 before the right edge, where the head opens to nearly the
  // full height. These parts are fixed, so extra width only lengthens the shaft.
  Shape s = roundedPolygon({{4, c - 7}, {w - 22, c - 7}, {w - 22, 4}, {w - 3, c}, {w - 22, h - 4}, {w - 22, c + 7}, {4, c + 7}}, 2.5);
  softShadow(cr, s, 0, 2, 2, {0, 0, 0, 0.35});
  fillLinear(cr, s, {0, 4}, {0, h - 4}, {{0, Rgba::hex(0xffffff)}, {1, Rgba::hex(0xffd6ea)}});
  outline(cr, s, kPinkEdge, 2.2);
}

void arrowSwap(cairo_t* cr, double w, double h) {
  double c = w / 2;
  // The heads are 19 high at both ends and the shaft takes what is left between them, so h has to
  // be well above 44.
  Shape s = roundedPolygon({{c, 3}, {w - 3, 22}, {c + 6, 22}, {c + 6, h - 22}, {w - 3, h - 22}, {c, h - 3}, {3, h - 22},
                            {c - 6, h - 22}, {c - 6, 22}, {3, 22}},
                           2);
  softShadow(cr, s, 0, 2, 2, {0, 0, 0, 0.35});
  fillLinear(cr, s, {0, 3}, {w, 3}, {{0, Rgba::hex(0xffffff)}, {1, Rgba::hex(0xffd6ea)}});
  outline(cr, s, kPinkEdge, 2.2);
}

void rotated90(cairo_t* cr, double w, double h, const DrawFn& draw) {
  cairo_save(cr);
  // Turning by 90 degrees swings the drawing to the left of the origin, so it is first moved right
  // by w. A point (x, y) ends up at (w - y, x): the right arrow's tip at (57, 22) lands at (22,
  // 57), pointing down in a 44x60 box.
  cairo_translate(cr, w, 0);
  cairo_rotate(cr, std::numbers::pi / 2);
  // Width and height are swapped, since the painter works in the unturned frame.
  draw(cr, h, w);
  cairo_restore(cr);
}

void add(SpriteTable& t, const std::string& name, double w, double h, DrawFn fn, std::array<double, 4> border = {0, 0, 0, 0}) {
  // Every sprite added through here has its pivot in the middle; the border stays zero unless the
  // caller gives one.
  t.add({name, w, h, {0.5, 0.5}, border, std::move(fn)});
}

// The road goal: a cell of milk on a blue tile (white on the cream card would not read), under the
// road's gate.
DrawFn roadIcon(const SpriteTable& t) {
  // Both sources must already be in the table, as drawnFrom throws otherwise.
  DrawFn milk = drawnFrom(t, "board_milk", 0.62);
  DrawFn gate = drawnFrom(t, "board_gate");
  return [milk, gate](cairo_t* cr, double w, double h) {
    Shape tile = roundedRect(7, h * 0.3, w - 14, h * 0.66, 7);
    softShadow(cr, tile, 0, 1.5, 2, {0, 0, 0, 0.35});
    fillLinear(cr, tile, {0, h * 0.3}, {0, h * 0.96}, {{0, Rgba::hex(0x7cc4f8)}, {1, Rgba::hex(0x2a7fd0)}});
    outline(cr, tile, Rgba::hex(0x0b4a84), 1.4);
    cairo_save(cr);
    // Moves the origin to the tile's top, so the milk is centred on the tile and not on the whole
    // icon.
    cairo_translate(cr, 0, h * 0.3);
    milk(cr, w, h * 0.66);
    cairo_restore(cr);
    // The gate's box is the top 0.56 of the icon and the tile starts at 0.3. In a 48 box they
    // overlap from about 14 to 27, and the gate, painted last, lies in front.
    gate(cr, w, h * 0.56);
  };
}

void addGoalIcons(SpriteTable& t) {
  // Paired by position with candyColors(): "n1" takes the first colour, "n6" the sixth. Reordering
  // either list changes which candy a goal shows, and the colour list must hold at least six
  // entries.
  const char* codes[] = {"n1", "n2", "n3", "n4", "n5", "n6"};
  for (int id = 0; id < 6; ++id)
    add(t, std::string("icon_collect_") + codes[id], 48, 48, drawnFrom(t, "candy_" + candyColors()[id].name, 0.95));
  add(t, "icon_collect_n0h", 48, 48, drawnFrom(t, "candy_pearl_hline", 0.95));
  add(t, "icon_collect_n0v", 48, 48, drawnFrom(t, "candy_pearl_vline", 0.95));
  add(t, "icon_collect_n0b", 48, 48, drawnFrom(t, "candy_pearl_bomb", 0.95));
  add(t, "icon_collect_n0w", 48, 48, drawnFrom(t, "candy_rainbow", 0.95));
  add(t, "icon_collect_n0d", 48, 48, drawnFrom(t, "bringdown_hat", 0.95));
  add(t, "icon_collect_n0o", 48, 48, drawnFrom(t, "bringdown_cracker", 0.95));
  add(t, "icon_collect_j", 48, 48, jellyIcon);
  add(t, "icon_collect_brisella", 48, 48, roadIcon(t));
}

void addBoosterIcons(SpriteTable& t) {
  add(t, "icon_booster_hammer", 58, 58, hammerIcon);
  // The array is captured by value below, so the icon keeps its own copies of the three draw
  // functions after this function returns.
  std::array<DrawFn, 3> candies = {drawnFrom(t, "candy_blue"), drawnFrom(t, "candy_yellow"), drawnFrom(t, "candy_red")};
  add(t, "icon_booster_candy_pack", 58, 58, [candies](cairo_t* cr, double w, double h) { packIcon(candies, cr, w, h); });
  add(t, "icon_booster_shuffle", 58, 58, shuffleIcon);
  add(t, "icon_booster_hbomb", 58, 58, lineBoosterIcon(t, "candy_red_hline", true));
  add(t, "icon_booster_vbomb", 58, 58, lineBoosterIcon(t, "candy_blue_vline", false));
}

}  // namespace

// Must run after the settings icon, the candies, the bring-down pieces and the board's milk and
// gate have been added, because icons here are built from them. If one is absent, the exception
// leaves the table with only the sprites added so far.
void addHudSprites(SpriteTable& t) {
  add(t, "ui_hud_bar", 120, 110, hudBar, {44, 40, 44, 20});
  add(t, "ui_hud_panel", 100, 100, hudPanel, {32, 32, 32, 32});
  add(t, "ui_hud_pill", 100, 46, hudPill, {24, 0, 24, 0});
  add(t, "ui_hud_moves", 150, 150, movesBadge);
  DrawFn gear = drawnFrom(t, "icon_settings", 0.9);
  add(t, "ui_hud_option", 76, 76, [gear](cairo_t* cr, double w, double h) {
    roundPlate(cr, w, Rgba::hex(0x1550b0), Rgba::hex(0x7fd4ff), Rgba::hex(0x2b87ee));
    gear(cr, w, h);
  });
  add(t, "ui_gauge_track", 40, 18, gaugeTrack, {9, 0, 9, 0});
  // One third of the score gauge, cut by its fill amount.
  add(t, "ui_hud_gauge_fill", 62, 18, gaugeFill);
  add(t, "icon_check", 48, 48, checkBadge);
  add(t, "ui_booster_slot", 80, 80, [](cairo_t* cr, double w, double) { roundPlate(cr, w, kPinkEdge, kCream, kCreamDeep); });
  add(t, "ui_badge_count", 32, 32, [](cairo_t* cr, double w, double) {
    numberBadge(cr, w, Rgba::hex(0xffe27a), Rgba::hex(0xff9a1a), Rgba::hex(0xb93b00));
  });
  add(t, "ui_badge_plus", 32, 32, plusBadge);
  addBoosterIcons(t);
  addGoalIcons(t);
  add(t, "ui_message_band", 80, 120, messageBand, {2, 30, 2, 30});
  add(t, "ui_ribbon", 120, 76, ribbon, {48, 0, 48, 0});
  add(t, "ui_goal_plate", 120, 120, [](cairo_t* cr, double w, double) {
    roundPlate(cr, w, Rgba::hex(0xe0a070), Rgba::hex(0xfff8ec), Rgba::hex(0xf6d6b0));
  });
  // Finds the badge added earlier in this same function, so that call has to stay above this one.
  DrawFn badge = drawnFrom(t, "ui_hud_moves");
  add(t, "icon_buy_moves", 60, 60, [badge](cairo_t* cr, double w, double h) {
    badge(cr, w, h);
    double c = w / 2;
    Shape plus = roundedPolygon({{c - 4, c - 14}, {c + 4, c - 14}, {c + 4, c - 4}, {c + 14, c - 4}, {c + 14, c + 4}, {c + 4, c + 4},
                                 {c + 4, c + 14}, {c - 4, c + 14}, {c - 4, c + 4}, {c - 14, c + 4}, {c - 14, c - 4}, {c - 4, c - 4}},
                                1.5);
    // The badge is shrunk to 0.4, but the plus is drawn at the icon's own scale and stays bold.
    // Its outline goes first, so the white fill covers the line's inner part and keeps the arms at
    // their full 8.
    outline(cr, plus, kPinkEdge, 3);
    fill(cr, plus, {1, 1, 1, 1});
  });
  add(t, "ui_arrow_right", 60, 44, arrowRight);
  add(t, "ui_arrow_down", 44, 60, [](cairo_t* cr, double w, double h) { rotated90(cr, w, h, arrowRight); });
  add(t, "ui_arrow_swap", 40, 96, arrowSwap);
}

}  // namespace paint
