// The lobby's art: the world map (backgrounds per episode band, episode rows, level balls), the coin
// counter, the shop rows, the booster and reward icons, the daily spin's wheel, the settings icons and
// the banners and effects of the lobby's popups.
#include <cmath>
#include <numbers>
#include <string>

#include "tools/paint/Effects.h"
#include "tools/paint/SpriteTable.h"
#include "tools/paint/sprites/SpriteGroups.h"

namespace paint {

namespace {

constexpr double kPi = std::numbers::pi;
// The same value as kGlyphEdge in IconSprites.cpp; change both together, or the music, sound and
// home icons will no longer match the rims of the close, settings and back icons.
const Rgba kInk = Rgba::hex(0x5a2a5e);

// For square sprites with a centred pivot and four zeros after it. Sprites that need another
// shape, pivot or non-zero values there call t.add directly.
void addSquare(SpriteTable& t, const std::string& name, double size, DrawFn fn) {
  t.add({name, size, size, {0.5, 0.5}, {0, 0, 0, 0}, std::move(fn)});
}

// Angles are in degrees. Since y grows downwards they run clockwise on screen: 0 is right, 90 is
// down and -90 is the top. For example, polar(60, 60, 50, 45) gives about (95.4, 95.4).
Point polar(double cx, double cy, double r, double deg) {
  double a = deg * kPi / 180;
  return {cx + r * std::cos(a), cy + r * std::sin(a)};
}

// ---- backgrounds: a soft vertical gradient with faint candy dots, one palette per band of episodes

struct Band {
  // The first three are gradient stops at 0, 0.55 and 1 of the height. The dots colour carries its
  // own alpha, which is what keeps the bubbles faint.
  Rgba top, mid, bottom, dots;
};

void bandBackground(cairo_t* cr, double w, double h, const Band& b) {
  fillLinear(cr, rect(0, 0, w, h), {0, 0}, {0, h}, {{0, b.top}, {0.55, b.mid}, {1, b.bottom}});
  // Scattered soft bubbles; fixed positions so every build paints the same picture.
  const double spots[][3] = {{0.15, 0.08, 16}, {0.8, 0.16, 22}, {0.3, 0.33, 12}, {0.7, 0.45, 18}, {0.12, 0.6, 20},
                             {0.85, 0.7, 14},  {0.4, 0.82, 24}, {0.6, 0.95, 12}, {0.5, 0.22, 9},  {0.25, 0.9, 10}};
  // The first two numbers are fractions of the width and height, but the third is a radius in
  // plain units and does not scale. At 160 by 284, {0.8, 0.16, 22} becomes a circle of radius 22
  // at (128, 45.4).
  for (const auto& s : spots) fill(cr, circle(s[0] * w, s[1] * h, s[2]), b.dots);
}

// ---- the world map

void episodeRow(cairo_t* cr, double w, double h) {
  // The body leaves 4 units free above and 8 below, because the shadow falls downwards. At a
  // height of 110 it spans 4 to 102, and the gradient below uses the same two ends; keep them in
  // step.
  Shape body = roundedRect(6, 4, w - 12, h - 12, 24);
  softShadow(cr, body, 0, 4, 5, {0.25, 0.05, 0.2, 0.4});
  fillLinear(cr, body, {0, 4}, {0, h - 8},
             {{0, Rgba::hex(0xfff7fb)}, {0.5, Rgba::hex(0xffe6f1)}, {1, Rgba::hex(0xf8c9de)}});
  outline(cr, body, Rgba::hex(0xc2568a), 3);
  innerOutline(cr, body, {1, 1, 1, 0.85}, 3);
  innerShadow(cr, body, 0, -3, 4, Rgba::hex(0xd97aa8).withAlpha(0.3));
}

void chevronLeft(cairo_t* cr, double w, double) {
  double c = w / 2;
  Shape s = roundedPolygon({{c - 12, c}, {c + 8, c - 16}, {c + 12, c - 10}, {c - 1, c}, {c + 12, c + 10}, {c + 8, c + 16}}, 2.5);
  softShadow(cr, s, 0, 2, 1.5, {0, 0, 0, 0.35});
  // Stroked before the fill, so that the white face covers the inner part of the rim and the arrow
  // keeps its full width.
  outline(cr, s, Rgba::hex(0x8a2c5e), 4);
  fillLinear(cr, s, {0, c - 16}, {0, c + 16}, {{0, Rgba::hex(0xffffff)}, {1, Rgba::hex(0xffd3e8)}});
}

void lockIcon(cairo_t* cr, double w, double) {
  double c = w / 2;
  // One closed band: over the outer arc, down the right leg, back along the inner arc and down the
  // left leg. Being a single contour, it needs no particular fill rule to leave the gap under the
  // arch open.
  Shape shackle = [c](cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, c, c - 7, 10, kPi, 2 * kPi);
    cairo_line_to(cr, c + 10, c - 2);
    cairo_line_to(cr, c + 5, c - 2);
    cairo_line_to(cr, c + 5, c - 7);
    cairo_arc_negative(cr, c, c - 7, 5, 2 * kPi, kPi);
    cairo_line_to(cr, c - 5, c - 2);
    cairo_line_to(cr, c - 10, c - 2);
    cairo_close_path(cr);
  };
  Shape body = roundedRect(c - 15, c - 5, 30, 21, 6);
  softShadow(cr, body, 0, 2, 2, {0, 0, 0, 0.4});
  // The shackle is painted before the body because its legs run down to c - 2 while the body
  // starts at c - 5. Those 3 units of overlap hide the leg ends.
  fillLinear(cr, shackle, {0, c - 17}, {0, c - 2}, {{0, Rgba::hex(0xe8e8f0)}, {1, Rgba::hex(0x8a8aa0)}});
  outline(cr, shackle, Rgba::hex(0x45455a), 1.6);
  fillLinear(cr, body, {0, c - 5}, {0, c + 16}, {{0, Rgba::hex(0xffd766)}, {1, Rgba::hex(0xe09a10)}});
  outline(cr, body, Rgba::hex(0x8a5200), 2);
  fill(cr, circle(c, c + 3, 3.5), Rgba::hex(0x6a3a00));
  // The slot starts at c + 4, inside the circle that ends at c + 6.5, so the two join into one
  // keyhole.
  fill(cr, rect(c - 1.5, c + 4, 3, 7), Rgba::hex(0x6a3a00));
  gloss(cr, body, roundedRect(c - 12, c - 3, 24, 7, 3.5), c - 3, c + 4, 0.6, 0.05);
}

struct BallColor {
  Rgba light, base, dark;
};

// All the ball states share this painter and differ only in three colours. The rim is derived from
// the dark one, so a new state needs no separate outline colour.
void levelBall(cairo_t* cr, double w, double, const BallColor& b) {
  double c = w / 2;
  double r = c - 6;
  Shape s = circle(c, c, r);
  softShadow(cr, translated(s, 0, 3), 0, 2, 4, {0.25, 0.05, 0.2, 0.45});
  fillRadial(cr, s, {c - r * 0.35, c - r * 0.4}, 0, {c, c}, r,
             {{0, b.light}, {0.55, b.base}, {1, b.dark}});
  outline(cr, s, b.dark.darker(0.35), 3);
  innerOutline(cr, s, {1, 1, 1, 0.5}, 2.5);
  gloss(cr, s, ellipse(c - 6, c - r * 0.5, r * 0.7, r * 0.38, -15), c - r, c, 0.75, 0);
  fill(cr, ellipse(c - r * 0.45, c - r * 0.5, 5, 3, -35), {1, 1, 1, 0.9});
}

void currentHalo(cairo_t* cr, double w, double) {
  double c = w / 2;
  // A pulsing gold ring with four sparkles around the current level's ball.
  Shape ring = [c](cairo_t* cr) {
    // Two circles drawn in opposite directions leave the middle empty under the winding rule. The
    // new sub-path before each keeps Cairo from joining them with a line. At its registered size
    // of 120 the ring runs from radius 46 to 54, which clears the 42 unit radius of a 96 unit
    // level ball.
    cairo_new_sub_path(cr);
    cairo_arc(cr, c, c, c - 6, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, c, c, c - 14, 2 * kPi, 0);
  };
  softShadow(cr, ring, 0, 0, 6, Rgba::hex(0xfff2a0).withAlpha(0.9));
  // The gradient starts at the inner edge and ends at the outer one, so all three stops fall
  // within the 8 unit band and the brightest one lies along its middle.
  fillRadial(cr, ring, {c, c}, c - 14, {c, c}, c - 6,
             {{0, Rgba::hex(0xffb400)}, {0.5, Rgba::hex(0xfff3a0)}, {1, Rgba::hex(0xffb400)}});
  for (int i = 0; i < 4; ++i) {
    // Radius c - 10 is the middle of the ring, and starting at 45 degrees puts the sparkles on the
    // diagonals.
    Point p = polar(c, c, c - 10, 45 + 90 * i);
    fill(cr, roundedPolygon(starPoints(p.x, p.y, 8, 2.5, 4, 0), 0.8), {1, 1, 1, 0.95});
  }
}

void redPacket(cairo_t* cr, double w, double h) {
  Shape body = roundedRect(6, 4, w - 12, h - 10, 6);
  softShadow(cr, body, 0, 2, 2, {0.3, 0, 0, 0.45});
  fillLinear(cr, body, {0, 4}, {0, h - 6}, {{0, Rgba::hex(0xff6a5a)}, {1, Rgba::hex(0xc8121e)}});
  outline(cr, body, Rgba::hex(0x7a0810), 2);
  Shape flap = [w](cairo_t* cr) {
    cairo_move_to(cr, 7, 5);
    // With both control points at y = 22 the curve itself only gets down to 17.75, halfway across.
    // The seal is centred at y = 18 so that it sits on the tip of the flap; move them together.
    cairo_curve_to(cr, w * 0.3, 22, w * 0.7, 22, w - 7, 5);
    cairo_close_path(cr);
  };
  fill(cr, flap, Rgba::hex(0xe8323a));
  outline(cr, flap, Rgba::hex(0x7a0810), 1.4);
  Shape seal = circle(w / 2, 18, 6);
  fillRadial(cr, seal, {w / 2 - 2, 16}, 0, {w / 2, 18}, 6, {{0, Rgba::hex(0xfff2a0)}, {1, Rgba::hex(0xe0a000)}});
  outline(cr, seal, Rgba::hex(0x8a5a00), 1.2);
}

// ---- the coin counter and its button

void counterPill(cairo_t* cr, double w, double h) {
  // The corner radius is half the body height, which makes both ends full half circles. At a
  // height of 56 the body is 48 high and the radius 24.
  Shape s = roundedRect(3, 3, w - 6, h - 8, (h - 8) / 2);
  softShadow(cr, s, 0, 2, 3, {0, 0, 0, 0.35});
  fillLinear(cr, s, {0, 3}, {0, h - 5}, {{0, Rgba::hex(0x5a2a6e).withAlpha(0.85)}, {1, Rgba::hex(0x3a1248).withAlpha(0.9)}});
  outline(cr, s, Rgba::hex(0xffffff).withAlpha(0.7), 2);
  innerShadow(cr, s, 0, 2, 3, {0, 0, 0, 0.4});
}

// Paints only the button's base, so callers put their symbol on top afterwards. The lip is a
// second circle of the same radius set 3 units lower, of which the face leaves just a crescent
// showing. At a width of 52 that lower circle ends at y = 51, one unit inside the sprite.
void roundButton(cairo_t* cr, double w, Rgba light, Rgba base, Rgba lip) {
  double c = w / 2;
  Shape under = circle(c, c + 3, c - 4);
  Shape face = circle(c, c, c - 4);
  softShadow(cr, under, 0, 2, 2, {0, 0, 0, 0.4});
  fill(cr, under, lip);
  fillRadial(cr, face, {c - 6, c - 8}, 0, {c, c}, c - 4, {{0, light}, {0.6, base}, {1, base.darker(0.15)}});
  outline(cr, face, lip.darker(0.3), 2);
  gloss(cr, face, ellipse(c, c - 8, c - 10, (c - 10) * 0.55), 4, c, 0.6, 0.05);
}

void plusButton(cairo_t* cr, double w, double) {
  double c = w / 2;
  roundButton(cr, w, Rgba::hex(0x9af05e), Rgba::hex(0x3fbf2c), Rgba::hex(0x217f18));
  Shape plus = roundedPolygon({{c - 3.5, c - 12}, {c + 3.5, c - 12}, {c + 3.5, c - 3.5}, {c + 12, c - 3.5}, {c + 12, c + 3.5},
                               {c + 3.5, c + 3.5}, {c + 3.5, c + 12}, {c - 3.5, c + 12}, {c - 3.5, c + 3.5}, {c - 12, c + 3.5},
                               {c - 12, c - 3.5}, {c - 3.5, c - 3.5}},
                              1.5);
  // The dark stroke comes first and the white fill covers its inner part, leaving a rim around a
  // plus with arms 7 units wide.
  outline(cr, plus, Rgba::hex(0x1e5a12), 3);
  fill(cr, plus, Rgba::hex(0xffffff));
}

void badgeX2(cairo_t* cr, double w, double) {
  double c = w / 2;
  Shape burst = roundedPolygon(starPoints(c, c, c - 2, c - 7, 12, -90), 1);
  softShadow(cr, burst, 0, 1.5, 1.5, {0, 0, 0, 0.4});
  fillRadial(cr, burst, {c - 3, c - 4}, 0, {c, c}, c, {{0, Rgba::hex(0xff8c7e)}, {1, Rgba::hex(0xd8202c)}});
  outline(cr, burst, Rgba::hex(0x7a0810), 1.6);
  Shape label = text("x2", c * 0.95, c, c + 0.5);
  // The outline goes under the white letters; stroked after the fill it would eat into their thin
  // strokes.
  outline(cr, label, Rgba::hex(0x7a0810), 2.5);
  fill(cr, label, Rgba::hex(0xffffff));
}

// ---- effects

void lightBurst(cairo_t* cr, double w, double) {
  double c = w / 2;
  for (int i = 0; i < 12; ++i) {
    // Each ray is 10 degrees wide and they repeat every 30, leaving gaps of 20 degrees between
    // them.
    Point a = polar(c, c, c - 2, i * 30 - 5), b = polar(c, c, c - 2, i * 30 + 5);
    Shape ray = roundedPolygon({{c, c}, a, b}, 1);
    // The gradient fades to nothing at radius c, just past the ray's end at c - 2, so the tips
    // dissolve without a hard edge.
    fillRadial(cr, ray, {c, c}, 0, {c, c}, c, {{0, Rgba::hex(0xfffbe0).withAlpha(0.9)}, {1, Rgba::hex(0xffd040).withAlpha(0)}});
  }
  // Painted after the rays to cover the point where all twelve meet.
  fillRadial(cr, circle(c, c, c * 0.5), {c, c}, 0, {c, c}, c * 0.5,
             {{0, Rgba::hex(0xffffff).withAlpha(0.95)}, {1, Rgba::hex(0xffe070).withAlpha(0)}});
}

void firework(cairo_t* cr, double w, double) {
  double c = w / 2;
  const Rgba colors[] = {Rgba::hex(0xff5a6e), Rgba::hex(0xffc93a), Rgba::hex(0x5ad27a), Rgba::hex(0x4aa8ff),
                         Rgba::hex(0xb46aff), Rgba::hex(0xff8a3a)};
  for (int i = 0; i < 16; ++i) {
    double deg = i * 22.5;
    // Sixteen spokes do not divide evenly by six colours, but the last spoke takes index 3 and the
    // first index 0, so no two neighbours match.
    Rgba col = colors[i % 6];
    for (int k = 1; k <= 3; ++k) {
      // Going outwards, the dots shrink, fade and turn by a further 4 degrees, which bends each
      // spoke clockwise. With c = 90 they lie at radii 46.8, 66.6 and 86.4, and the last one, 1.5
      // in radius, still fits inside the sprite.
      Point p = polar(c, c, c * (0.3 + 0.22 * k), deg + k * 4);
      fill(cr, circle(p.x, p.y, 4.5 - k), col.withAlpha(1 - 0.2 * k));
    }
  }
  fill(cr, roundedPolygon(starPoints(c, c, 16, 5, 4, 0), 1), {1, 1, 1, 0.95});
}

void ribbon(cairo_t* cr, double w, double h) {
  // The notch lies at mid-height of the tail: (h + 10) / 2 is halfway between 18 and h - 8, so 50
  // at a height of 90. The tails reach in to x = 60 while the band starts at 34, so they have to
  // be painted first for the band to hide their inner ends.
  Shape tailL = roundedPolygon({{4, 18}, {60, 18}, {60, h - 8}, {4, h - 8}, {20, (h + 10) / 2}}, 2);
  Shape tailR = roundedPolygon({{w - 4, 18}, {w - 60, 18}, {w - 60, h - 8}, {w - 4, h - 8}, {w - 20, (h + 10) / 2}}, 2);
  for (const Shape& t : {tailL, tailR}) {
    fill(cr, t, Rgba::hex(0xb8121e));
    outline(cr, t, Rgba::hex(0x6a0810), 2);
  }
  Shape band = roundedRect(34, 6, w - 68, h - 22, 10);
  softShadow(cr, band, 0, 3, 4, {0, 0, 0, 0.4});
  fillLinear(cr, band, {0, 6}, {0, h - 16}, {{0, Rgba::hex(0xff7a6a)}, {1, Rgba::hex(0xd8202c)}});
  outline(cr, band, Rgba::hex(0x6a0810), 2.5);
  gloss(cr, band, roundedRect(44, 10, w - 88, (h - 22) * 0.4, 6), 10, 10 + (h - 22) * 0.4, 0.5, 0.05);
}

// ---- reward icons

void giftIcon(cairo_t* cr, double w, double) {
  double c = w / 2;
  Shape box = roundedRect(c - 17, c - 6, 34, 24, 4);
  Shape lid = roundedRect(c - 20, c - 14, 40, 10, 3);
  // One shadow for the joined shape, so the lid does not add a second, darker one where it
  // overlaps the box.
  softShadow(cr, combined(box, lid), 0, 2, 2, {0, 0, 0, 0.35});
  fillLinear(cr, box, {0, c - 6}, {0, c + 18}, {{0, Rgba::hex(0x8ae0a0)}, {1, Rgba::hex(0x2a9a4a)}});
  outline(cr, box, Rgba::hex(0x0a4a1a), 2);
  fillLinear(cr, lid, {0, c - 14}, {0, c - 4}, {{0, Rgba::hex(0xa8f0b8)}, {1, Rgba::hex(0x3aaa5a)}});
  outline(cr, lid, Rgba::hex(0x0a4a1a), 2);
  // Runs from the lid's top at c - 14 to the box's bottom at c + 18, so it has to follow both of
  // them and change if either moves.
  fill(cr, rect(c - 3.5, c - 14, 7, 32), Rgba::hex(0xffd24a));
  for (int s : {-1, 1}) {
    // The sign mirrors both the offset and the tilt, giving the left and right halves of the bow.
    Shape loop = ellipse(c + s * 7, c - 18, 7, 4.5, s * 25);
    fill(cr, loop, Rgba::hex(0xffd24a));
    outline(cr, loop, Rgba::hex(0x9a6a00), 1.4);
  }
}

// Coins fill rows of three from the bottom up and are painted in that order, so upper rows overlap
// lower ones. A count that is not a multiple of three leaves the top row short.
void coinStack(cairo_t* cr, double w, double h, int coins) {
  const double r = 14;
  for (int i = 0; i < coins; ++i) {
    int col = i % 3, row = i / 3;
    // Odd rows shift right by 5 and even rows left by 5, and the middle column sits 3 higher, so
    // the pile looks loose. In an 80 by 64 sprite, coin 10 is in column 1 of row 3, at (45, 21).
    // The outermost coins reach from x = 2 to x = 78, so a larger radius or spacing needs a wider
    // sprite.
    double x = w / 2 + (col - 1) * 19 + (row % 2 ? 5 : -5);
    double y = h - 16 - row * 8 - (col == 1 ? 3 : 0);
    Shape edge = ellipse(x, y + 3, r, r * 0.55);
    Shape face = ellipse(x, y, r, r * 0.55);
    fill(cr, edge, Rgba::hex(0xb86a00));
    fillRadial(cr, face, {x - 5, y - 3}, 0, {x, y}, r, {{0, Rgba::hex(0xfff2a0)}, {0.6, Rgba::hex(0xffcc2a)}, {1, Rgba::hex(0xe89400)}});
    outline(cr, face, Rgba::hex(0x9a5200), 1.6);
    outline(cr, ellipse(x, y, r * 0.65, r * 0.36), Rgba::hex(0xc27400), 1.1);
  }
}

// ---- the shop

void shopRow(cairo_t* cr, double w, double h, Rgba top, Rgba bottom, Rgba edge) {
  // As with the episode row, the margin is larger below (5) than above (3) to leave space for the
  // shadow.
  Shape s = roundedRect(4, 3, w - 8, h - 8, 16);
  softShadow(cr, s, 0, 2, 3, {0.2, 0.05, 0.1, 0.35});
  fillLinear(cr, s, {0, 3}, {0, h - 5}, {{0, top}, {1, bottom}});
  outline(cr, s, edge, 2.4);
  innerOutline(cr, s, {1, 1, 1, 0.7}, 2);
}

void tag(cairo_t* cr, double w, double h, Rgba light, Rgba base, Rgba edge) {
  // The right side is cut in by 10 units at mid-height, like the end of a ribbon.
  Shape s = roundedPolygon({{4, 4}, {w - 4, 4}, {w - 14, h / 2}, {w - 4, h - 4}, {4, h - 4}}, 3);
  softShadow(cr, s, 0, 2, 2, {0, 0, 0, 0.35});
  fillLinear(cr, s, {0, 4}, {0, h - 4}, {{0, light}, {1, base}});
  outline(cr, s, edge, 2);
}

void bonusBurst(cairo_t* cr, double w, double) {
  double c = w / 2;
  Shape s = roundedPolygon(starPoints(c, c, c - 2, c - 8, 14, -90), 1.2);
  softShadow(cr, s, 0, 2, 2, {0, 0, 0, 0.35});
  fillRadial(cr, s, {c - 4, c - 5}, 0, {c, c}, c, {{0, Rgba::hex(0xfff3a0)}, {0.6, Rgba::hex(0xffb400)}, {1, Rgba::hex(0xe07800)}});
  outline(cr, s, Rgba::hex(0x8a4200), 1.8);
}

// ---- the daily spin

void wheel(cairo_t* cr, double w, double) {
  double c = w / 2;
  // The segments cover the disc out to face, leaving a gold rim 18 units wide. At a size of 440
  // the radii are 216 and 198.
  const double rim = c - 4, face = c - 22;
  Shape outer = circle(c, c, rim);
  softShadow(cr, outer, 0, 5, 8, {0.2, 0, 0.1, 0.5});
  fillRadial(cr, outer, {c - 30, c - 40}, 0, {c, c}, rim,
             {{0, Rgba::hex(0xfff0a0)}, {0.7, Rgba::hex(0xf0a020)}, {1, Rgba::hex(0xa85a00)}});
  outline(cr, outer, Rgba::hex(0x6a3200), 3);
  const Rgba segments[] = {Rgba::hex(0xff6a8a), Rgba::hex(0xfff2d8), Rgba::hex(0x6ac8ff), Rgba::hex(0xfff2d8),
                           Rgba::hex(0x8ae07a), Rgba::hex(0xfff2d8), Rgba::hex(0xc89aff), Rgba::hex(0xfff2d8)};
  // Slot i is centred 45 * i degrees clockwise from the top, where the pointer stands.
  for (int i = 0; i < 8; ++i) {
    // Slot 0 is centred on -90 and spans -112.5 to -67.5 degrees; slot 2 is centred on 0, at the
    // right. The order of the colours is therefore the order of the slots.
    double mid = -90 + 45.0 * i;
    Shape seg = [c, face, mid](cairo_t* cr) {
      cairo_move_to(cr, c, c);
      // The path already has a current point at the centre, so Cairo adds the first straight edge
      // by itself and closing the path adds the second.
      cairo_arc(cr, c, c, face, (mid - 22.5) * kPi / 180, (mid + 22.5) * kPi / 180);
      cairo_close_path(cr);
    };
    fillRadial(cr, seg, {c, c}, 0, {c, c}, face, {{0, segments[i].lighter(0.35)}, {1, segments[i]}});
    outline(cr, seg, Rgba::hex(0xb86a1a), 2);
  }
  // Has to follow the segments, which would otherwise paint over it.
  innerShadow(cr, circle(c, c, face), 0, 0, 8, {0, 0, 0, 0.25});
  // Bulbs around the rim.
  for (int i = 0; i < 16; ++i) {
    // The bulbs run along the middle of the rim. The extra 11.25 degrees puts each one halfway
    // between a slot's centre line and its border, so none lines up with either.
    Point p = polar(c, c, (rim + face) / 2, -90 + 22.5 * i + 11.25);
    Shape bulb = circle(p.x, p.y, 5);
    fillRadial(cr, bulb, {p.x - 1.5, p.y - 1.5}, 0, p, 5, {{0, Rgba::hex(0xffffff)}, {1, Rgba::hex(0xffe070)}});
    outline(cr, bulb, Rgba::hex(0x8a4a00), 1);
  }
}

void wheelHub(cairo_t* cr, double w, double) {
  double c = w / 2;
  Shape s = circle(c, c, c - 4);
  softShadow(cr, s, 0, 3, 3, {0, 0, 0, 0.4});
  fillRadial(cr, s, {c - 6, c - 8}, 0, {c, c}, c - 4, {{0, Rgba::hex(0xfff4b0)}, {0.6, Rgba::hex(0xffc02a)}, {1, Rgba::hex(0xd07800)}});
  outline(cr, s, Rgba::hex(0x6a3200), 2.5);
  fill(cr, roundedPolygon(starPoints(c, c + 1, c * 0.55, c * 0.25, 5, -90), 1.2), Rgba::hex(0xfff8d0));
}

void wheelPointer(cairo_t* cr, double w, double h) {
  // Points down onto the wheel; its pivot is the round top where it swings.
  double c = w / 2;
  Shape s = [c, h](cairo_t* cr) {
    cairo_new_sub_path(cr);
    // The arc goes from 153 to 387 degrees, over the top and a little past both sides, and
    // straight edges then run from its ends to the tip at h - 4.
    cairo_arc(cr, c, 20, 16, kPi * 0.85, kPi * 2.15);
    cairo_line_to(cr, c, h - 4);
    cairo_close_path(cr);
  };
  softShadow(cr, s, 0, 3, 3, {0, 0, 0, 0.45});
  fillLinear(cr, s, {0, 4}, {0, h - 4}, {{0, Rgba::hex(0xff8c7e)}, {1, Rgba::hex(0xc8121e)}});
  outline(cr, s, Rgba::hex(0x6a0810), 2.5);
  Shape bolt = circle(c, 20, 6);
  fillRadial(cr, bolt, {c - 2, 18}, 0, {c, 20}, 6, {{0, Rgba::hex(0xffffff)}, {1, Rgba::hex(0xffc02a)}});
  outline(cr, bolt, Rgba::hex(0x6a3200), 1.4);
}

void dailySpinButton(cairo_t* cr, double w, double) {
  double c = w / 2;
  roundButton(cr, w, Rgba::hex(0xffd060), Rgba::hex(0xff8c14), Rgba::hex(0xb8530a));
  const Rgba colors[] = {Rgba::hex(0xff5a6e), Rgba::hex(0xffffff), Rgba::hex(0x4aa8ff), Rgba::hex(0xffffff)};
  for (int i = 0; i < 8; ++i) {
    // Here a segment's edge, not its centre, stands at the top, unlike on the large wheel. The
    // four colours go round twice.
    double a0 = (i * 45 - 90) * kPi / 180;
    Shape seg = [c, a0](cairo_t* cr) {
      cairo_move_to(cr, c, c);
      cairo_arc(cr, c, c, c - 14, a0, a0 + kPi / 4);
      cairo_close_path(cr);
    };
    fill(cr, seg, colors[i % 4]);
  }
  outline(cr, circle(c, c, c - 14), Rgba::hex(0x8a3a00), 2);
  fill(cr, circle(c, c, 5), Rgba::hex(0xffd24a));
  // Painted last, because the pointer's tip at y = 18 overlaps the small wheel, whose top is at y
  // = 14.
  fill(cr, roundedPolygon({{c - 6, 6}, {c + 6, 6}, {c, 18}}, 1.5), Rgba::hex(0xe8202c));
}

// ---- settings

void musicIcon(cairo_t* cr, double w, double) {
  double c = w / 2;
  Shape note = [c](cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, c - 9, c + 10, 6.5, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, c + 9, c + 6, 6.5, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, c - 4.5, c - 15, 4, 25);
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, c + 13.5, c - 19, 4, 25);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, c - 4.5, c - 15);
    cairo_line_to(cr, c + 17.5, c - 19);
    cairo_line_to(cr, c + 17.5, c - 12);
    cairo_line_to(cr, c - 4.5, c - 8);
    cairo_close_path(cr);
  };
  // The heads, stems and beam overlap and are all drawn clockwise, so the winding rule merges them
  // into one solid note. Under the even-odd rule the overlaps would become holes.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  softShadow(cr, note, 0, 2, 1.5, {0, 0, 0, 0.4});
  // This also strokes the edges where the parts cross inside the note; the white fill that follows
  // hides them.
  outline(cr, note, kInk, 4);
  fill(cr, note, Rgba::hex(0xffffff));
}

void soundIcon(cairo_t* cr, double w, double) {
  double c = w / 2;
  Shape speaker = roundedPolygon({{c - 18, c - 6}, {c - 9, c - 6}, {c + 2, c - 16}, {c + 2, c + 16}, {c - 9, c + 6}, {c - 18, c + 6}}, 2);
  softShadow(cr, speaker, 0, 2, 1.5, {0, 0, 0, 0.4});
  outline(cr, speaker, kInk, 4);
  fill(cr, speaker, Rgba::hex(0xffffff));
  for (int k = 0; k < 2; ++k) {
    // Radii 9 and 16, each wave 3.2 units thick. Both are centred on the speaker's front edge at c
    // + 2, so they seem to spread from it.
    double r = 9 + k * 7;
    Shape wave = [c, r](cairo_t* cr) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, c + 2, c, r + 1.6, -kPi / 4, kPi / 4);
      // Running the inner arc backwards joins it to the end of the outer one, making a single
      // closed band.
      cairo_arc_negative(cr, c + 2, c, r - 1.6, kPi / 4, -kPi / 4);
      cairo_close_path(cr);
    };
    outline(cr, wave, kInk, 3);
    fill(cr, wave, Rgba::hex(0xffffff));
  }
}

void offSlash(cairo_t* cr, double w, double) {
  double c = w / 2;
  Shape bar = [c](cairo_t* cr) {
    // Cairo transforms path points as they are added, so the bar stays turned after the restore.
    // Without the restore, later drawing would be moved and rotated too.
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, kPi / 4);
    cairo_rectangle(cr, -4, -24, 8, 48);
    cairo_restore(cr);
  };
  outline(cr, bar, Rgba::hex(0xffffff), 3);
  fill(cr, bar, Rgba::hex(0xe8202c));
}

void homeIcon(cairo_t* cr, double w, double) {
  double c = w / 2;
  // The doorway is a notch in the outline itself, 8 units wide and open at the bottom, so it stays
  // see-through without a separate hole.
  Shape house = roundedPolygon({{c, c - 17}, {c + 18, c - 1}, {c + 12, c - 1}, {c + 12, c + 16}, {c + 4, c + 16}, {c + 4, c + 5},
                                {c - 4, c + 5}, {c - 4, c + 16}, {c - 12, c + 16}, {c - 12, c - 1}, {c - 18, c - 1}},
                               2);
  softShadow(cr, house, 0, 2, 1.5, {0, 0, 0, 0.4});
  outline(cr, house, kInk, 4.5);
  fill(cr, house, Rgba::hex(0xffffff));
}

void bannerBody(cairo_t* cr, double w, double h) {
  Shape s = roundedRect(6, 4, w - 12, h - 12, 20);
  softShadow(cr, s, 0, 4, 5, {0, 0, 0, 0.4});
  fillLinear(cr, s, {0, 4}, {0, h - 8}, {{0, Rgba::hex(0x7fd4ff)}, {1, Rgba::hex(0x2b87ee)}});
  outline(cr, s, Rgba::hex(0x0e3a80), 3);
  innerOutline(cr, s, {1, 1, 1, 0.6}, 2.5);
}

}  // namespace

void addLobbySprites(SpriteTable& t) {
  const Band bands[] = {
      {Rgba::hex(0x63c4f2), Rgba::hex(0xa3e0f0), Rgba::hex(0xfbe7b0), Rgba::hex(0xffffff).withAlpha(0.18)},
      {Rgba::hex(0x7fdcb0), Rgba::hex(0xc2f0c8), Rgba::hex(0xfff2b8), Rgba::hex(0xffffff).withAlpha(0.2)},
      {Rgba::hex(0xb49af0), Rgba::hex(0xe0c8f8), Rgba::hex(0xffe0ea), Rgba::hex(0xffffff).withAlpha(0.2)},
      {Rgba::hex(0xff9a8a), Rgba::hex(0xffc8a8), Rgba::hex(0xfff0c0), Rgba::hex(0xffffff).withAlpha(0.2)},
  };
  for (int i = 0; i < 4; ++i) {
    // The array is gone once this function returns, so the draw function below captures its own
    // copy of the band. The names count from 1 although the index starts at 0.
    Band b = bands[i];
    t.add({"bg_lobby_band_" + std::to_string(i + 1), 160, 284, {0.5, 0.5}, {0, 0, 0, 0},
           [b](cairo_t* cr, double w, double h) { bandBackground(cr, w, h, b); }});
  }

  t.add({"ui_panel_episode_row", 160, 110, {0.5, 0.5}, {44, 44, 44, 44}, episodeRow});
  addSquare(t, "icon_episode_arrow", 44, chevronLeft);
  addSquare(t, "icon_lock", 44, lockIcon);
  addSquare(t, "ui_level_ball", 96, [](cairo_t* cr, double w, double h) {
    levelBall(cr, w, h, {Rgba::hex(0xffc2e0), Rgba::hex(0xf0509a), Rgba::hex(0xa01a5a)});
  });
  addSquare(t, "ui_level_ball_cleared", 96, [](cairo_t* cr, double w, double h) {
    levelBall(cr, w, h, {Rgba::hex(0xfff4a8), Rgba::hex(0xffb81a), Rgba::hex(0xb06400)});
  });
  addSquare(t, "ui_level_ball_locked", 96, [](cairo_t* cr, double w, double h) {
    levelBall(cr, w, h, {Rgba::hex(0xe8e4f0), Rgba::hex(0xa8a0bc), Rgba::hex(0x5e5670)});
  });
  addSquare(t, "ui_level_current", 120, currentHalo);
  t.add({"icon_red_packet", 36, 44, {0.5, 0.5}, {0, 0, 0, 0}, redPacket});

  t.add({"ui_panel_coin_counter", 120, 56, {0.5, 0.5}, {26, 26, 26, 26}, counterPill});
  addSquare(t, "icon_plus", 52, plusButton);
  addSquare(t, "badge_x2", 36, badgeX2);
  addSquare(t, "fx_coin_light", 160, lightBurst);
  addSquare(t, "fx_firework", 180, firework);
  t.add({"ui_reward_ribbon", 420, 90, {0.5, 0.5}, {0, 0, 0, 0}, ribbon});

  addSquare(t, "icon_reward_gift", 64, giftIcon);
  for (int n = 1; n <= 5; ++n) {
    // Gives 3, 5, 7, 9 and 11 coins; the largest pile fills four rows, the top one with two coins.
    const int coins = n * 2 + 1;
    t.add({"icon_coin_stack_" + std::to_string(n), 80, 64, {0.5, 0.5}, {0, 0, 0, 0},
           [coins](cairo_t* cr, double w, double h) { coinStack(cr, w, h, coins); }});
  }

  t.add({"ui_panel_shop_row", 120, 80, {0.5, 0.5}, {30, 30, 30, 30}, [](cairo_t* cr, double w, double h) {
           shopRow(cr, w, h, Rgba::hex(0xfffaf0), Rgba::hex(0xfbe6c8), Rgba::hex(0xc9864a));
         }});
  t.add({"ui_panel_shop_row_popular", 120, 80, {0.5, 0.5}, {30, 30, 30, 30}, [](cairo_t* cr, double w, double h) {
           shopRow(cr, w, h, Rgba::hex(0xfff0f6), Rgba::hex(0xffcfe4), Rgba::hex(0xd2437e));
         }});
  t.add({"ui_panel_shop_row_best", 120, 80, {0.5, 0.5}, {30, 30, 30, 30}, [](cairo_t* cr, double w, double h) {
           shopRow(cr, w, h, Rgba::hex(0xeefaff), Rgba::hex(0xc8ecff), Rgba::hex(0x2a86d8));
         }});
  t.add({"ui_tag_popular", 120, 36, {0.5, 0.5}, {0, 0, 0, 0}, [](cairo_t* cr, double w, double h) {
           tag(cr, w, h, Rgba::hex(0xff8cb8), Rgba::hex(0xe0306e), Rgba::hex(0x7a0a38));
         }});
  t.add({"ui_tag_best", 120, 36, {0.5, 0.5}, {0, 0, 0, 0}, [](cairo_t* cr, double w, double h) {
           tag(cr, w, h, Rgba::hex(0x8ad4ff), Rgba::hex(0x2a86d8), Rgba::hex(0x0a3a7a));
         }});
  addSquare(t, "ui_badge_bonus", 64, bonusBurst);

  addSquare(t, "ui_wheel", 440, wheel);
  addSquare(t, "ui_wheel_hub", 90, wheelHub);
  // The pivot's height is measured from the bottom: the bolt is 20 units below the top of a 76
  // unit sprite, and 1 - 20 / 76 is about 0.74. Moving the bolt means changing this value as well.
  t.add({"ui_wheel_pointer", 44, 76, {0.5, 0.74}, {0, 0, 0, 0}, wheelPointer});
  addSquare(t, "icon_daily_spin", 84, dailySpinButton);

  addSquare(t, "ui_round_button_blue", 80, [](cairo_t* cr, double w, double) {
    roundButton(cr, w, Rgba::hex(0x7fd4ff), Rgba::hex(0x2b87ee), Rgba::hex(0x1550b0));
  });
  addSquare(t, "ui_round_button_pink", 80, [](cairo_t* cr, double w, double) {
    roundButton(cr, w, Rgba::hex(0xffa8d0), Rgba::hex(0xf0509a), Rgba::hex(0xa01a5a));
  });
  addSquare(t, "icon_music", 52, musicIcon);
  addSquare(t, "icon_sound", 52, soundIcon);
  // Only the bar, in the same 52 unit square as the music and sound icons, so that laid over
  // either one at the same scale it crosses through the centre.
  addSquare(t, "icon_off_slash", 52, offSlash);
  addSquare(t, "icon_home", 48, homeIcon);
  t.add({"ui_panel_banner", 140, 100, {0.5, 0.5}, {40, 40, 40, 40}, bannerBody});
}

}  // namespace paint
