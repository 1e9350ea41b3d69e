// Board pieces around the candies: walls, tunnels, layers, rails and portals, generator and teleport
// marks, bring-down pieces and markers, the plus-five badge, the chameleon's ring and the effects.
#include <cmath>
#include <numbers>

#include "tools/paint/Effects.h"
#include "tools/paint/SpriteTable.h"
#include "tools/paint/sprites/CandyColors.h"
#include "tools/paint/sprites/SpriteGroups.h"

namespace paint {

namespace {

// Side of a board cell in sprite units. The tunnels, jelly, milk and rail ignore the size handed
// to them and draw from this value, so they have to be registered at kCell by kCell.
constexpr double kCell = 68;
constexpr double kPi = std::numbers::pi;

const Rgba kChocolate = Rgba::hex(0x6b3a1e);
const Rgba kChocolateDark = Rgba::hex(0x3b1d0c);
const Rgba kChocolateLight = Rgba::hex(0xa8663a);

// Registers one sprite with its four remaining numbers at zero. The pivot defaults to the centre;
// a sprite placed by its foot or tip passes its own.
void add(SpriteTable& t, const std::string& name, double w, double h, DrawFn fn,
         std::array<double, 2> pivot = {0.5, 0.5}) {
  t.add({name, w, h, pivot, {0, 0, 0, 0}, std::move(fn)});
}

// A chocolate bar with a glossy top, used for walls and tunnel sides.
void chocolateBar(cairo_t* cr, double x, double y, double w, double h, double r) {
  Shape bar = roundedRect(x, y, w, h, r);
  softShadow(cr, bar, 0, 1.5, 1.8, {0, 0, 0, 0.45});
  // The shading runs across the thin side, so a long bar looks round whichever way it lies. A
  // square piece counts as not tall: the 12 by 12 post in the tunnel bend is shaded from top to
  // bottom.
  const bool tall = h > w;
  fillLinear(cr, bar, {x, y}, tall ? Point{x + w, y} : Point{x, y + h},
             {{0, kChocolateLight}, {0.35, kChocolate}, {1, kChocolateDark}});
  outline(cr, bar, kChocolateDark.darker(0.3), 1.2);
  gloss(cr, bar, bar, y, y + h, 0.28, 0.0);
}

// At 18 by 84 the bar covers x 4 to 14 and y 3 to 79. Its radius is half its width, 5, which makes
// both ends full half circles, and the five units left below give the shadow room.
void wall(cairo_t* cr, double w, double h) {
  // A candy-cane bar: white with red bands slanting across.
  Shape bar = roundedRect(4, 3, w - 8, h - 8, (w - 8) / 2);
  softShadow(cr, bar, 0, 1.5, 2, {0, 0, 0, 0.5});
  fillLinear(cr, bar, {2, 0}, {w - 2, 0},
             {{0, Rgba::hex(0xffffff)}, {0.6, Rgba::hex(0xf3e6ea)}, {1, Rgba::hex(0xc9b2ba)}});
  clipped(cr, bar, [&] {
    // The bands drop 7 units on their way across, so the loop starts above the sprite. The band at
    // y = -6 is off the canvas on the left but shows on the right from 1 to 6; starting at 0 would
    // leave that corner white.
    for (double y = -w; y < h + w; y += 12) {
      cairo_move_to(cr, 0, y);
      cairo_line_to(cr, w, y + 7);
      cairo_line_to(cr, w, y + 12);
      cairo_line_to(cr, 0, y + 5);
      cairo_close_path(cr);
    }
    // The bands have been gathered into one path, so a single fill paints them all, and that fill
    // also empties the path for the outline that follows.
    setSource(cr, Rgba::hex(0xe0243a));
    cairo_fill(cr);
  });
  outline(cr, bar, Rgba::hex(0x7a1020), 1.4);
  // The sheen covers a little under half the bar's width on the left, where the body gradient is
  // lightest.
  gloss(cr, bar, roundedRect(5, 4, (w - 8) * 0.45, h - 10, 2), 0, h, 0.6, 0.2);
}

// A tunnel seen from above: chocolate sides along its closed edges and a darker floor.
void tunnelFloor(cairo_t* cr) {
  // Partly transparent, so the tile under the tunnel still shows through. It has to be drawn
  // before the bars, which cover its edges.
  Shape floor = roundedRect(4, 4, kCell - 8, kCell - 8, 8);
  fill(cr, floor, Rgba::hex(0x2a1408, 0.55));
  innerShadow(cr, floor, 0, 2, 4, {0, 0, 0, 0.5});
}

// Open on the left and right. The bars span the full cell width at y 2 to 14 and 54 to 66, so
// those of two tunnels side by side join without a gap.
void tunnelStraight(cairo_t* cr, double, double) {
  tunnelFloor(cr);
  chocolateBar(cr, 0, 2, kCell, 12, 5);
  chocolateBar(cr, 0, kCell - 14, kCell, 12, 5);
}

// Open on the left and at the bottom. The top bar starts at x = 0 and the right one ends at y =
// 68, which brings both to the cell's border where a neighbour carries on.
void tunnelBend(cairo_t* cr, double, double) {
  tunnelFloor(cr);
  // Closed at the top and the right; the inner corner at the bottom-left is a small post.
  chocolateBar(cr, 0, 2, kCell - 2, 12, 5);
  // Drawn after the top bar so that it covers that bar's right end and the corner reads as one
  // piece.
  chocolateBar(cr, kCell - 14, 2, 12, kCell - 2, 5);
  chocolateBar(cr, 1, kCell - 13, 12, 12, 4);
}

// The body is about 60 percent opaque so that what lies under it stays visible. The pale inner
// line, sheen and spot go on top and give it thickness.
void jelly(cairo_t* cr, double, double) {
  Shape s = roundedRect(3, 3, kCell - 6, kCell - 6, 12);
  fillLinear(cr, s, {0, 0}, {0, kCell}, {{0, Rgba::hex(0xff9ccf, 0.62)}, {1, Rgba::hex(0xd9429a, 0.62)}});
  innerOutline(cr, s, Rgba::hex(0xfff0f8, 0.55), 2);
  gloss(cr, s, roundedRect(8, 6, kCell - 16, 20, 9), 6, 26, 0.45, 0.0);
  fill(cr, ellipse(17, 14, 5, 2.6, -30), {1, 1, 1, 0.7});
}

// Much denser than the jelly, at 0.92 opacity, so only a trace of what is below comes through.
void milk(cairo_t* cr, double, double) {
  Shape s = roundedRect(2, 2, kCell - 4, kCell - 4, 9);
  fillLinear(cr, s, {0, 0}, {0, kCell}, {{0, Rgba::hex(0xfffdf6, 0.92)}, {1, Rgba::hex(0xf1e6d2, 0.92)}});
  innerShadow(cr, s, 0, -1.5, 3, {0.6, 0.5, 0.35, 0.35});
}

void milkShine(cairo_t* cr, double w, double h) {
  fill(cr, ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, 0), {1, 1, 1, 0.75});
}

void rail(cairo_t* cr, double, double) {
  Shape plate = roundedRect(3, 3, kCell - 6, kCell - 6, 10);
  fillLinear(cr, plate, {0, 0}, {0, kCell}, {{0, Rgba::hex(0x5b6f86, 0.85)}, {1, Rgba::hex(0x34435a, 0.85)}});
  innerOutline(cr, plate, {1, 1, 1, 0.18}, 1.5);
  // Sleepers and two rails each way, so a rail cell reads as track whichever way it runs.
  for (double d = 12; d < kCell - 8; d += 11) {
    fill(cr, roundedRect(d, 8, 5, kCell - 16, 1.5), Rgba::hex(0x8a5a34, 0.55));
    fill(cr, roundedRect(8, d, kCell - 16, 5, 1.5), Rgba::hex(0x8a5a34, 0.55));
  }
  // The rails are centred 10 units either side of the cell's middle, 34, so both directions look
  // alike. They are painted after the sleepers in order to lie on top of them.
  for (double c : {24.0, 44.0}) {
    fill(cr, rect(c - 1.5, 6, 3, kCell - 12), Rgba::hex(0xd8dee8, 0.8));
    fill(cr, rect(6, c - 1.5, kCell - 12, 3), Rgba::hex(0xd8dee8, 0.8));
  }
}

void portal(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2;
  // Two circles in one path: under the even-odd rule the area inside both is a hole, which leaves
  // a band from radius 18 to 27. Under the winding rule, circles drawn the same way round would
  // fill as one disc.
  Shape ring = combined(circle(cx, cy, 27), circle(cx, cy, 18));
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  fillRadial(cr, ring, {cx, cy}, 16, {cx, cy}, 28, {{0, {1, 1, 1, 0.2}}, {0.5, {1, 1, 1, 0.95}}, {1, {1, 1, 0.3}}});
  // The fill rule is state of the cairo context and outlasts the call, so it goes back to cairo's
  // default before anything else is drawn.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // Three arcs a third of a turn apart make the swirl. Each spans 1.7 radians, about 97 of its 120
  // degrees, so a gap remains even after the round caps lengthen both ends.
  for (int i = 0; i < 3; ++i) {
    // Saving and restoring on each pass keeps the rotations from adding up and leaves the origin
    // where the caller had it.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, i * 2 * kPi / 3);
    cairo_arc(cr, 0, 0, 13, 0, 1.7);
    cairo_set_line_width(cr, 3.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSource(cr, {1, 1, 1, 0.85});
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

void generatorMark(cairo_t* cr, double w, double h) {
  // The mouth of a candy dispenser on the edge new pieces come in by.
  Shape lip = roundedRect(2, 3, w - 4, h - 6, (h - 6) / 2);
  softShadow(cr, lip, 0, 1.5, 1.5, {0, 0, 0, 0.45});
  fillLinear(cr, lip, {0, 3}, {0, h - 3},
             {{0, Rgba::hex(0xfff1a8)}, {0.5, Rgba::hex(0xffc530)}, {1, Rgba::hex(0xc77a06)}});
  outline(cr, lip, Rgba::hex(0x7a4300), 1.4);
  // For the registered width of 56 the dots fall at x = 12, 22, 32 and 42. A wider sprite gets
  // more dots at the same spacing.
  for (double x = 12; x < w - 8; x += 10) fill(cr, circle(x, h / 2, 1.6), Rgba::hex(0x7a4300, 0.7));
}

// Shared by both teleport marks, which differ only in the colour passed in; the lighter and more
// transparent shades are derived from it.
void teleportRing(cairo_t* cr, double w, double h, Rgba c) {
  Shape outer = ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, 0);
  fillRadial(
      cr, outer, {w / 2, h / 2}, 0, {w / 2, h / 2}, w / 2,
      {{0, c.withAlpha(0.05)}, {0.6, c.withAlpha(0.35)}, {0.85, c.lighter(0.4).withAlpha(0.95)}, {1, c.withAlpha(0)}});
}

// Shared by the bring-down start, bring-down end and gate arrows, with highlight and outline
// derived from the one colour. At 30 by 26 the shaft is 12 wide, the head starts at y 11.7 and the
// tip is at y 24.
void arrow(cairo_t* cr, double w, double h, Rgba c) {
  // Pointing down (the way the pieces travel).
  Shape a = roundedPolygon({{w * 0.3, 2},
                            {w * 0.7, 2},
                            {w * 0.7, h * 0.45},
                            {w - 2, h * 0.45},
                            {w / 2, h - 2},
                            {2, h * 0.45},
                            {w * 0.3, h * 0.45}},
                           2.5);
  softShadow(cr, a, 0, 1.5, 1.5, {0, 0, 0, 0.4});
  fillLinear(cr, a, {0, 0}, {0, h}, {{0, c.lighter(0.4)}, {1, c}});
  outline(cr, a, c.darker(0.5), 1.5);
}

void cowbell(cairo_t* cr, double w, double h) {
  // A trapezoid: at 26 by 28 it widens from about 8 units at the top to 20 at the mouth.
  Shape bell = roundedPolygon({{w * 0.35, 4}, {w * 0.65, 4}, {w - 3, h - 7}, {3, h - 7}}, 4);
  softShadow(cr, bell, 0, 1.5, 1.5, {0, 0, 0, 0.4});
  fillLinear(cr, bell, {0, 0}, {w, 0},
             {{0, Rgba::hex(0xfff0a0)}, {0.5, Rgba::hex(0xf2b823)}, {1, Rgba::hex(0xa86b00)}});
  outline(cr, bell, Rgba::hex(0x6a3f00), 1.4);
  // The clapper and the handle come after the body because both overlap it. The clapper spans y 20
  // to 26 while the mouth is at 21, so it looks attached.
  fill(cr, circle(w / 2, h - 5, 3), Rgba::hex(0x6a3f00));
  fill(cr, roundedRect(w / 2 - 5, 1, 10, 5, 2), Rgba::hex(0x8e5600));
}

void plusFiveBadge(cairo_t* cr, double w, double h) {
  Shape pill = roundedRect(1.5, 1.5, w - 3, h - 3, (h - 3) / 2);
  softShadow(cr, pill, 0, 1.2, 1.2, {0, 0, 0, 0.45});
  fillLinear(cr, pill, {0, 0}, {0, h}, {{0, Rgba::hex(0x8ef06a)}, {1, Rgba::hex(0x1f9b2a)}});
  outline(cr, pill, Rgba::hex(0x0d4f14), 1.4);
  Shape label = text("+5", h * 0.68, w / 2, h / 2);
  // The outline goes first so that the white fill covers the part of the stroke lying inside the
  // characters. In the other order the dark line would eat into the thin strokes of the text.
  outline(cr, label, Rgba::hex(0x0d4f14), 2.2);
  fill(cr, label, {1, 1, 1, 1});
}

void chameleonRing(cairo_t* cr, double w, double h) {
  const auto& colors = candyColors();
  // One sixth of a turn per candy colour, in colour-id order, starting at the right and going
  // clockwise. The count must not exceed the size of the colour table, as the index is not
  // checked.
  for (int i = 0; i < 6; ++i) {
    cairo_arc(cr, w / 2, h / 2, w / 2 - 4, i * kPi / 3, (i + 1) * kPi / 3);
    cairo_set_line_width(cr, 4);
    setSource(cr, colors[static_cast<size_t>(i)].base.lighter(0.2).withAlpha(0.9));
    cairo_stroke(cr);
  }
  // A thin white circle along the middle of the coloured band ties the six arcs together.
  cairo_arc(cr, w / 2, h / 2, w / 2 - 4, 0, 2 * kPi);
  cairo_set_line_width(cr, 1.2);
  setSource(cr, {1, 1, 1, 0.7});
  cairo_stroke(cr);
}

void puff(cairo_t* cr, double w, double h) {
  // Each triple is a centre and a radius as fractions of the sprite. The radius is scaled by the
  // width alone, so the blobs stay circles; the first is centred at (32, 35.2) with radius 19.2 in
  // a 64 by 64 sprite.
  for (auto [x, y, r] : {std::array<double, 3>{0.5, 0.55, 0.3}, {0.3, 0.45, 0.2}, {0.7, 0.42, 0.22}, {0.45, 0.3, 0.2}})
    fillRadial(cr, circle(w * x, h * y, w * r), {w * x, h * y}, 0, {w * x, h * y}, w * r,
               {{0, {1, 1, 1, 0.9}}, {1, {1, 1, 0}}});
}

void hat(cairo_t* cr, double w, double h) {
  Shape brim = ellipse(w / 2, h * 0.72, w * 0.44, h * 0.12, 0);
  Shape crown = roundedRect(w * 0.25, h * 0.2, w * 0.5, h * 0.52, 6);
  // Both shadows are laid before either part is filled. A crown shadow drawn later would darken
  // the finished brim.
  for (const Shape& s : {brim, crown}) softShadow(cr, s, 0, 2, 2, {0, 0, 0, 0.4});
  fillLinear(cr, brim, {0, h * 0.6}, {0, h * 0.84}, {{0, Rgba::hex(0x5b3b8a)}, {1, Rgba::hex(0x2c1a4a)}});
  fillLinear(cr, crown, {0, h * 0.2}, {0, h * 0.72}, {{0, Rgba::hex(0x8b63c7)}, {1, Rgba::hex(0x3d2566)}});
  fill(cr, rect(w * 0.25, h * 0.56, w * 0.5, h * 0.08), Rgba::hex(0xffc530));
  outline(cr, crown, Rgba::hex(0x1e1033), 1.6);
  // The brim's outline comes last so that its upper arc crosses the foot of the crown and puts the
  // brim in front.
  outline(cr, brim, Rgba::hex(0x1e1033), 1.6);
  gloss(cr, crown, roundedRect(w * 0.28, h * 0.22, w * 0.16, h * 0.3, 3), h * 0.2, h * 0.5, 0.5, 0.0);
}

void bag(cairo_t* cr, double w, double h) {
  Shape body = roundedRect(w * 0.18, h * 0.3, w * 0.64, h * 0.58, 10);
  softShadow(cr, body, 0, 2, 2, {0, 0, 0, 0.4});
  // The handle is the upper half of a circle, stroked before the body is filled. Its ends lie at h
  // * 0.32, just below the body's top at h * 0.3, so the body hides them.
  cairo_arc(cr, w / 2, h * 0.32, w * 0.16, kPi, 2 * kPi);
  cairo_set_line_width(cr, 4);
  setSource(cr, Rgba::hex(0x7a3f12));
  cairo_stroke(cr);
  fillLinear(cr, body, {0, h * 0.3}, {0, h * 0.88}, {{0, Rgba::hex(0xf29b4a)}, {1, Rgba::hex(0xb2541a)}});
  outline(cr, body, Rgba::hex(0x5e2a08), 1.6);
  fill(cr, roundedRect(w * 0.38, h * 0.5, w * 0.24, h * 0.14, 3), Rgba::hex(0xffd35a));
  gloss(cr, body, roundedRect(w * 0.22, h * 0.33, w * 0.2, h * 0.3, 5), h * 0.3, h * 0.6, 0.5, 0.0);
}

void shoes(cairo_t* cr, double w, double h) {
  // The same shoe is drawn twice, shifted left and right. Each is finished, outline included,
  // before the next begins, so the right one overlaps the left and looks nearer.
  for (double dx : {-0.13, 0.13}) {
    Shape shoe = roundedPolygon({{w * (0.3 + dx), h * 0.25},
                                 {w * (0.48 + dx), h * 0.25},
                                 {w * (0.5 + dx), h * 0.58},
                                 {w * (0.72 + dx), h * 0.64},
                                 {w * (0.72 + dx), h * 0.8},
                                 {w * (0.28 + dx), h * 0.8}},
                                5);
    softShadow(cr, shoe, 0, 2, 2, {0, 0, 0, 0.4});
    fillLinear(cr, shoe, {0, h * 0.25}, {0, h * 0.8}, {{0, Rgba::hex(0xff7a9a)}, {1, Rgba::hex(0xc22a55)}});
    fill(cr, rect(w * (0.28 + dx), h * 0.74, w * 0.44, h * 0.06), Rgba::hex(0xfff2f5));
    outline(cr, shoe, Rgba::hex(0x6b0f27), 1.5);
  }
}

void cracker(cairo_t* cr, double w, double h) {
  // A sandwich cookie: two dark biscuits with a cream layer between.
  const double cx = w / 2;
  // The layers are painted from the bottom up. At height 60 the upper biscuit ends at y 37.2, the
  // cream at 41.4 and the lower biscuit at 49.2, so a strip of each lower layer shows beneath the
  // one above.
  Shape lower = ellipse(cx, h * 0.62, w * 0.42, h * 0.2, 0);
  Shape cream = ellipse(cx, h * 0.52, w * 0.4, h * 0.17, 0);
  Shape upper = ellipse(cx, h * 0.42, w * 0.42, h * 0.2, 0);
  softShadow(cr, lower, 0, 2.5, 2.5, {0, 0, 0, 0.45});
  fillLinear(cr, lower, {0, h * 0.42}, {0, h * 0.82}, {{0, Rgba::hex(0x4a2a1c)}, {1, Rgba::hex(0x1f0f08)}});
  fill(cr, cream, Rgba::hex(0xfbf4e6));
  fillLinear(cr, upper, {0, h * 0.22}, {0, h * 0.62}, {{0, Rgba::hex(0x6d4330)}, {1, Rgba::hex(0x2c160c)}});
  for (const Shape& s : {lower, upper}) outline(cr, s, Rgba::hex(0x140803), 1.4);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    // The dots lie on a flattened circle, wider than it is high, to match the tilt at which the
    // upper biscuit is seen.
    fill(cr, circle(cx + std::cos(a) * w * 0.25, h * 0.42 + std::sin(a) * h * 0.1, 1.6), Rgba::hex(0x2a150b));
  }
  gloss(cr, upper, ellipse(cx - 6, h * 0.36, w * 0.22, h * 0.08, 0), h * 0.28, h * 0.44, 0.35, 0.0);
}

void shard(cairo_t* cr, double w, double h) {
  Shape s = roundedPolygon({{w / 2, 1}, {w - 1, h / 2}, {w / 2, h - 1}, {1, h / 2}}, 2);
  fill(cr, s, {1, 1, 1, 1});
  fill(cr, ellipse(w * 0.4, h * 0.35, w * 0.14, h * 0.08, -40), {1, 1, 1, 1});
}

void sparkle(cairo_t* cr, double w, double h) {
  // Four long points, the first one straight up. The gradient reaches full transparency at w / 2,
  // one unit beyond the tips, so the points fade away instead of ending hard.
  Shape star = roundedPolygon(starPoints(w / 2, h / 2, w / 2 - 1, w / 7, 4, -90), 0.8);
  fillRadial(cr, star, {w / 2, h / 2}, 0, {w / 2, h / 2}, w / 2,
             {{0, {1, 1, 1, 1}}, {0.5, {1, 1, 0.85, 0.9}}, {1, {1, 1, 0.7, 0}}});
}

void ring(cairo_t* cr, double w, double h) {
  // At 64 by 64 the stroke covers radius 25.5 to 30.5, which leaves 1.5 units clear so the edge is
  // not cut off.
  cairo_arc(cr, w / 2, h / 2, w / 2 - 4, 0, 2 * kPi);
  cairo_set_line_width(cr, 5);
  setSource(cr, {1, 1, 1, 0.9});
  cairo_stroke(cr);
}

void jamBlob(cairo_t* cr, double w, double h) {
  Shape drop = teardrop(w / 2, 2, h - 3, w * 0.36);
  softShadow(cr, drop, 0, 1.5, 2, {0, 0, 0, 0.4});
  // The gradient's inner point lies up and to the left of its outer circle's centre, which moves
  // the highlight off the middle and makes the drop look round.
  fillRadial(cr, drop, {w * 0.4, h * 0.55}, 0, {w / 2, h * 0.6}, w * 0.5,
             {{0, Rgba::hex(0xe9a3ff)}, {0.5, Rgba::hex(0xa544e2)}, {1, Rgba::hex(0x5a1a8a)}});
  outline(cr, drop, Rgba::hex(0x3d0a63), 1.4);
  fill(cr, ellipse(w * 0.4, h * 0.5, 3, 5, 20), {1, 1, 1, 0.7});
}

void jamSplat(cairo_t* cr, double w, double h) {
  std::vector<Point> pts;
  // Sixteen points around the centre, alternating between 0.46 and 0.32 of the width, give eight
  // lobes: radii of about 31 and 22 in a cell of 68. Both axes use the width, so the sprite has to
  // be square.
  for (int i = 0; i < 16; ++i) {
    const double a = i * kPi / 8;
    const double r = (i % 2 == 0 ? 0.46 : 0.32) * w;
    pts.push_back({w / 2 + std::cos(a) * r, h / 2 + std::sin(a) * r});
  }
  Shape splat = roundedPolygon(pts, 4);
  fill(cr, splat, Rgba::hex(0xb25ae8, 0.85));
  outline(cr, splat, Rgba::hex(0x5a1a8a, 0.9), 1.3);
  fill(cr, circle(w * 0.4, h * 0.4, 4), {1, 1, 1, 0.55});
}

void milkFlow(cairo_t* cr, double w, double h) {
  // A tongue of milk pointing up (the way it flows before the effect is turned).
  Shape s = [w, h](cairo_t* c) {
    // The outline is symmetrical about w / 2: each x on the right is one minus its fraction on the
    // left. Change both sides together or the tongue will lean.
    cairo_move_to(c, w * 0.2, h - 3);
    cairo_curve_to(c, w * 0.1, h * 0.5, w * 0.35, h * 0.1, w * 0.5, 3);
    cairo_curve_to(c, w * 0.65, h * 0.1, w * 0.9, h * 0.5, w * 0.8, h - 3);
    cairo_curve_to(c, w * 0.7, h - 1, w * 0.3, h - 1, w * 0.2, h - 3);
    cairo_close_path(c);
  };
  fillLinear(cr, s, {0, 0}, {0, h}, {{0, {1, 1, 1, 0.95}}, {1, Rgba::hex(0xf3e9d6, 0.7)}});
  outline(cr, s, Rgba::hex(0xd6c6a8, 0.8), 1);
}

void tutorialEdge(cairo_t* cr, double w, double h) {
  // The radius is half the bar's height, so the ends are fully round.
  Shape bar = roundedRect(1, 1, w - 2, h - 2, (h - 2) / 2);
  fillLinear(cr, bar, {0, 0}, {0, h}, {{0, Rgba::hex(0xfffbd0)}, {0.5, Rgba::hex(0xffe23a)}, {1, Rgba::hex(0xffb000)}});
  softShadow(cr, bar, 0, 0, 2.5, Rgba::hex(0xfff3a0, 0.9));
}

void handCursor(cairo_t* cr, double w, double h) {
  // The first two points are the tip of the raised finger, centred on x = w * 0.4; the sprite's
  // pivot depends on that position.
  Shape hand = roundedPolygon({{w * 0.32, 3},
                               {w * 0.48, 3},
                               {w * 0.5, h * 0.42},
                               {w * 0.86, h * 0.5},
                               {w * 0.86, h * 0.78},
                               {w * 0.66, h - 3},
                               {w * 0.3, h - 3},
                               {w * 0.12, h * 0.62},
                               {w * 0.18, h * 0.52},
                               {w * 0.3, h * 0.6}},
                              4);
  softShadow(cr, hand, 1.5, 2.5, 2.5, {0, 0, 0, 0.45});
  fillLinear(cr, hand, {0, 0}, {0, h}, {{0, Rgba::hex(0xffffff)}, {1, Rgba::hex(0xe7dccf)}});
  outline(cr, hand, Rgba::hex(0x4a3a2c), 1.8);
}

void gate(cairo_t* cr, double w, double h) {
  // A striped straw bent into an arch over the road's end.
  const double base = h - 4;
  Shape arch = [w, base](cairo_t* c) {
    cairo_arc(c, w / 2, base, w / 2 - 4, kPi, 2 * kPi);
    // Comes back along the inner radius in the opposite direction. Cairo joins the two arcs with a
    // line at the right foot and closing the path adds the left one: at width 72, a band 10 wide
    // between radius 22 and 32.
    cairo_arc_negative(c, w / 2, base, w / 2 - 14, 2 * kPi, kPi);
    cairo_close_path(c);
  };
  softShadow(cr, arch, 0, 1.5, 2, {0, 0, 0, 0.45});
  fill(cr, arch, Rgba::hex(0xffffff));
  clipped(cr, arch, [&] {
    // Each stripe moves right by h on its way down, so the loop starts at -h. The stripe from x =
    // -40 reaches the bottom at 0 to 5; starting at 0 would leave the left foot without stripes.
    for (double x = -h; x < w + h; x += 10) {
      cairo_move_to(cr, x, 0);
      cairo_line_to(cr, x + 5, 0);
      cairo_line_to(cr, x + 5 + h, h);
      cairo_line_to(cr, x + h, h);
      cairo_close_path(cr);
    }
    setSource(cr, Rgba::hex(0x2a9df4));
    cairo_fill(cr);
  });
  outline(cr, arch, Rgba::hex(0x0b4a84), 1.4);
}

}  // namespace

// Registers the name, size and drawing function of every piece above. Size and drawing belong
// together: several functions use fixed margins or radii, so a new size here does not simply
// rescale the picture.
void addBoardPieceSprites(SpriteTable& t) {
  add(t, "board_wall", 18, 84, wall);
  // Tunnels fill their cell and meet the next one, as tiles do.
  add(t, "tile_tunnel_straight", kCell, kCell, tunnelStraight);
  add(t, "tile_tunnel_bend", kCell, kCell, tunnelBend);
  add(t, "board_jelly", kCell, kCell, jelly);
  add(t, "board_milk", kCell, kCell, milk);
  add(t, "board_milk_shine", 30, 12, milkShine);
  add(t, "board_rail", kCell, kCell, rail);
  add(t, "board_portal", 60, 60, portal);
  add(t, "board_generator", 56, 16, generatorMark);
  add(t, "board_teleport_in", 60, 22,
      [](cairo_t* cr, double w, double h) { teleportRing(cr, w, h, Rgba::hex(0x27d3ff)); });
  add(t, "board_teleport_out", 60, 22,
      [](cairo_t* cr, double w, double h) { teleportRing(cr, w, h, Rgba::hex(0xff9a1c)); });
  add(t, "board_bringdown_start", 30, 26,
      [](cairo_t* cr, double w, double h) { arrow(cr, w, h, Rgba::hex(0x3cc84a)); });
  add(t, "board_bringdown_end", 30, 26, [](cairo_t* cr, double w, double h) { arrow(cr, w, h, Rgba::hex(0xffb21c)); });
  add(t, "board_cowbell", 26, 28, cowbell);
  // Pivots count from the bottom, so 0.1 of 40 is 4 units up, exactly the line the arch stands on.
  // Moving the arch's base means changing this as well.
  add(t, "board_gate", 72, 40, gate, {0.5, 0.1});
  add(t, "board_gate_arrow", 30, 26, [](cairo_t* cr, double w, double h) { arrow(cr, w, h, Rgba::hex(0x2a9df4)); });
  // Eight units longer than a cell, so a strip centred on a cell's edge runs four past either
  // corner.
  add(t, "board_tutorial_edge", 76, 10, tutorialEdge);
  // The pivot is the fingertip: 0.4 across, and 0.95 up from the bottom, or about 2.4 units below
  // the top at height 48.
  add(t, "ui_hand_cursor", 40, 48, handCursor, {0.4, 0.95});
  add(t, "badge_plus5", 32, 20, plusFiveBadge);
  add(t, "bringdown_hat", 60, 60, hat);
  add(t, "bringdown_bag", 60, 60, bag);
  add(t, "bringdown_shoes", 60, 60, shoes);
  add(t, "bringdown_cracker", 60, 60, cracker);
  add(t, "fx_chameleon_ring", 64, 64, chameleonRing);
  add(t, "fx_puff", 64, 64, puff);
  add(t, "fx_shard", 14, 14, shard);
  add(t, "fx_sparkle", 24, 24, sparkle);
  add(t, "fx_ring", 64, 64, ring);
  add(t, "fx_jam_blob", 36, 44, jamBlob);
  add(t, "fx_jam_splat", kCell, kCell, jamSplat);
  // The pivot sits at the foot of the tongue, 0.05 of 60 or 3 units up, so turning the sprite
  // swings the tip around its base.
  add(t, "fx_milk_flow", 40, 60, milkFlow, {0.5, 0.05});
}

}  // namespace paint
