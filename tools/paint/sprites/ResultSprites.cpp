// The level's end and the boosters: the clear popup's stars and their burst, the out-of-moves
// badge, the quit popup's picture, the item store's discount tag, the booster guide's ring and band,
// the refusal sign, and the hammer and candy pack that the boosters show over the board.
#include <cmath>
#include <numbers>
#include <string>

#include "tools/paint/Effects.h"
#include "tools/paint/SpriteTable.h"
#include "tools/paint/sprites/SpriteGroups.h"

namespace paint {

namespace {

constexpr double kPi = std::numbers::pi;

// Adds a row whose width and height are both size, with the pivot in the middle. Painters that
// leave their height parameter unnamed, such as resultStar, derive every measure from the width,
// so they belong here. A sprite with two different sides needs its own t.add row.
void addSquare(SpriteTable& t, const std::string& name, double size, DrawFn fn) {
  t.add({name, size, size, {0.5, 0.5}, {0, 0, 0, 0}, std::move(fn)});
}

// Angles are in degrees and, as y grows downward in cairo's default space, run clockwise from the
// right: 90 is straight below the centre and 330 is up and to the right.
Point polar(double cx, double cy, double r, double deg) {
  const double a = deg * kPi / 180;
  return {cx + r * std::cos(a), cy + r * std::sin(a)};
}

// ---- the clear popup's stars

Shape starShape(double w) {
  // Shared by the star and its slot, so a star laid over a slot of the same width matches its
  // edge. The centre sits 3% low because the top point reaches further than the two lower ones. At
  // width 130, before rounding, the top is at 9.1 and the lower points at about 117.3, which
  // leaves gaps of 9.1 and 12.7; without the shift they would be 5.2 and 16.6.
  const double c = w / 2;
  return roundedPolygon(starPoints(c, c + w * 0.03, w * 0.46, w * 0.22, 5, -90), w * 0.05);
}

void resultStar(cairo_t* cr, double w, double) {
  const Shape s = starShape(w);
  softShadow(cr, s, 0, w * 0.03, w * 0.035, {0.45, 0.2, 0, 0.5});
  // The inner point lies up and to the left of the outer circle's centre, which puts the pale
  // highlight there. Keep it inside the outer circle, or the gradient no longer covers the whole
  // plane. Each later call paints over this one, so the outlines and gloss must follow it.
  fillRadial(cr, s, {w * 0.4, w * 0.32}, 0, {w / 2, w / 2}, w * 0.5,
             {{0, Rgba::hex(0xfffbd0)}, {0.35, Rgba::hex(0xffe04a)}, {0.8, Rgba::hex(0xffa812)}, {1, Rgba::hex(0xe87a00)}});
  outline(cr, s, Rgba::hex(0xa84a00), w * 0.03);
  innerOutline(cr, s, {1, 1, 0.85, 0.7}, w * 0.02);
  gloss(cr, s, ellipse(w * 0.44, w * 0.34, w * 0.2, w * 0.09, -20), w * 0.22, w * 0.45, 0.75, 0.0);
}

void resultStarSlot(cairo_t* cr, double w, double) {
  const Shape s = starShape(w);
  // A see-through fill with a shadow on the inside, in place of the star's drop shadow, makes the
  // slot look sunk into the popup.
  fill(cr, s, Rgba::hex(0x6a2f72).withAlpha(0.55));
  innerShadow(cr, s, 0, w * 0.03, w * 0.04, {0.15, 0, 0.15, 0.7});
  outline(cr, s, Rgba::hex(0xffffff).withAlpha(0.55), w * 0.018);
}

// Warm rays about the middle, fading outward: the burst of a star being awarded.
void starBurst(cairo_t* cr, double w, double) {
  const double c = w / 2;
  for (int i = 0; i < 16; ++i) {
    // Odd rays turn 6 degrees further and are shorter, so the gaps alternate between 28.5 and 16.5
    // degrees and the burst looks less mechanical. The first angles are 0, 28.5, 45 and 73.5.
    const double a = i * 22.5 + (i % 2 ? 6 : 0);
    const double len = i % 2 ? c * 0.78 : c * 0.98;
    // The ray's base is a short chord 18 degrees wide, close to the centre, where the round glow
    // painted after the loop covers it.
    const Point tip = polar(c, c, len, a), l = polar(c, c, c * 0.12, a - 9), r = polar(c, c, c * 0.12, a + 9);
    Shape ray = roundedPolygon({l, tip, r}, 2);
    // The gradient ends at this ray's own length, so long and short rays alike reach zero alpha at
    // the tip and show no hard end.
    fillRadial(cr, ray, {c, c}, 0, {c, c}, len,
               {{0, Rgba::hex(0xffffff).withAlpha(0.95)}, {0.4, Rgba::hex(0xfff0a0).withAlpha(0.8)}, {1, Rgba::hex(0xffb020).withAlpha(0)}});
  }
  fillRadial(cr, circle(c, c, c * 0.42), {c, c}, 0, {c, c}, c * 0.42,
             {{0, Rgba::hex(0xffffff).withAlpha(0.9)}, {0.5, Rgba::hex(0xfff3b0).withAlpha(0.5)}, {1, Rgba::hex(0xffd060).withAlpha(0)}});
}

// ---- the out-of-moves popup

void movesPlusFive(cairo_t* cr, double w, double) {
  const double c = w / 2;
  // The rims are fixed insets, while the label scales with the width. At 130 the ring's radius is
  // 61 and the disc's is 52, leaving a cream band 9 wide; at another size the band stays 9 and its
  // proportion changes.
  Shape ring = circle(c, c, c - 4);
  Shape disc = circle(c, c, c - 13);
  softShadow(cr, ring, 0, 4, 5, {0.3, 0.02, 0.2, 0.5});
  fillLinear(cr, ring, {0, 4}, {0, w - 4}, {{0, Rgba::hex(0xfff8ec)}, {1, Rgba::hex(0xfbdcb8)}});
  outline(cr, ring, Rgba::hex(0x8a1f5a), 3);
  fillRadial(cr, disc, {c - 16, c - 22}, 0, {c, c}, c - 10,
             {{0, Rgba::hex(0x9ff08a)}, {0.45, Rgba::hex(0x3fc23a)}, {0.9, Rgba::hex(0x1f8a2a)}, {1, Rgba::hex(0x176a20)}});
  innerShadow(cr, disc, 0, 3, 4, {0, 0.2, 0, 0.45});
  outline(cr, disc, Rgba::hex(0x145a18), 2.5);
  Shape label = text("+5", w * 0.42, c, c + w * 0.02);
  softShadow(cr, label, 0, 2, 1.5, {0, 0.2, 0, 0.6});
  // The outline goes on before the fill, so the fill covers whatever part of the stroke falls
  // inside the digits. The other way round, the dark stroke would eat into them.
  outline(cr, label, Rgba::hex(0x145a18), 5);
  fillLinear(cr, label, {0, c - w * 0.2}, {0, c + w * 0.2}, {{0, Rgba::hex(0xffffff)}, {1, Rgba::hex(0xe8ffd8)}});
  gloss(cr, disc, ellipse(c, c - w * 0.22, w * 0.27, w * 0.12), 13, c - 4, 0.45, 0.0);
}

// A small film frame with a play sign: the advertisement's mark on a button.
void videoMark(cairo_t* cr, double w, double h) {
  Shape frame = roundedRect(2, 5, w - 4, h - 10, 7);
  softShadow(cr, frame, 0, 1.5, 1.5, {0, 0, 0, 0.35});
  fill(cr, frame, Rgba::hex(0xffffff));
  outline(cr, frame, Rgba::hex(0x1e4a8a), 2);
  // The triangle's weight lies toward its flat side, so it is moved one unit right. At width 44
  // its corners are at 16, 16 and 32, which average 21.3, close to the middle at 22.
  const double cx = w / 2 + 1, cy = h / 2;
  Shape play = roundedPolygon({{cx - 7, cy - 9}, {cx + 9, cy}, {cx - 7, cy + 9}}, 2);
  fill(cr, play, Rgba::hex(0x2a7ae0));
}

// ---- the quit popup

// An open door with a candy walking out: leaving the level.
void quitDoor(cairo_t* cr, double w, double h) {
  Shape frame = roundedRect(w * 0.2, h * 0.08, w * 0.5, h * 0.84, 10);
  softShadow(cr, frame, 0, 4, 5, {0.3, 0.05, 0.2, 0.45});
  fillLinear(cr, frame, {0, h * 0.08}, {0, h * 0.92}, {{0, Rgba::hex(0x5a2a6e)}, {1, Rgba::hex(0x2e1038)}});
  outline(cr, frame, Rgba::hex(0x8a4a2a), 5);
  // The door leaf, swung open toward the viewer.
  Shape leaf = roundedPolygon({{w * 0.2, h * 0.1}, {w * 0.06, h * 0.02}, {w * 0.06, h * 0.98}, {w * 0.2, h * 0.9}}, 4);
  // The leaf shares the frame's left edge at 0.2w as its hinge. Its free edge is taller, from
  // 0.02h to 0.98h against 0.1h to 0.9h, and that difference alone gives the perspective.
  fillLinear(cr, leaf, {w * 0.06, 0}, {w * 0.2, 0}, {{0, Rgba::hex(0xff9acb)}, {1, Rgba::hex(0xd8558f)}});
  outline(cr, leaf, Rgba::hex(0x8a1f5a), 3);
  fill(cr, circle(w * 0.16, h * 0.52, w * 0.025), Rgba::hex(0xffd24a));
  // Light spilling out of the doorway.
  fillRadial(cr, roundedRect(w * 0.23, h * 0.12, w * 0.44, h * 0.78, 8), {w * 0.45, h * 0.6}, 0, {w * 0.45, h * 0.6},
             w * 0.4, {{0, Rgba::hex(0xfff4c0).withAlpha(0.55)}, {1, Rgba::hex(0xffd070).withAlpha(0)}});
  // The candy on its way out, with a little arrow ahead of it.
  const double cx = w * 0.62, cy = h * 0.7, r = w * 0.15;
  // The candy spans 0.47w to 0.77w and so crosses the frame's right edge at 0.7w. It must be
  // painted after the door to look as if it is stepping out.
  Shape candy = circle(cx, cy, r);
  softShadow(cr, candy, 0, 3, 3, {0.35, 0, 0, 0.5});
  fillRadial(cr, candy, {cx - r * 0.35, cy - r * 0.4}, 0, {cx, cy}, r,
             {{0, Rgba::hex(0xffb0b0)}, {0.45, Rgba::hex(0xf0384a)}, {1, Rgba::hex(0xa8142a)}});
  outline(cr, candy, Rgba::hex(0x7a0a1a), 2.5);
  gloss(cr, candy, ellipse(cx - r * 0.25, cy - r * 0.45, r * 0.45, r * 0.22), cy - r, cy, 0.7, 0.0);
  Shape arrow = roundedPolygon({{w * 0.8, h * 0.6}, {w * 0.92, h * 0.7}, {w * 0.8, h * 0.8}, {w * 0.8, h * 0.74},
                                {w * 0.73, h * 0.74}, {w * 0.73, h * 0.66}, {w * 0.8, h * 0.66}},
                               2);
  // The arrow's tail starts at 0.73w, inside the candy's right side, so it has to come after the
  // candy to stay whole.
  softShadow(cr, arrow, 0, 2, 1.5, {0, 0, 0, 0.3});
  fill(cr, arrow, Rgba::hex(0xffffff));
  outline(cr, arrow, Rgba::hex(0x8a1f5a), 2);
}

// A round arrow going back to its start: a restart.
void retryMark(cairo_t* cr, double w, double) {
  const double c = w / 2, r = w * 0.3;
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Runs clockwise from 45 to 333 degrees, leaving the gap at the right. cairo_arc first draws a
  // line from the current point if there is one, so this relies on an empty path on entry.
  cairo_arc(cr, c, c, r, 0.25 * kPi, 1.85 * kPi);
  cairo_set_line_width(cr, w * 0.2);
  setSource(cr, Rgba::hex(0x1e5a12).withAlpha(0.8));
  // Keeps the path for the second, narrower stroke; a plain cairo_stroke would clear it and the
  // white arc would vanish. The widths 0.2w and 0.12w leave a green rim of 0.04w on each side.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, w * 0.12);
  setSource(cr, Rgba::hex(0xffffff));
  cairo_stroke(cr);
  cairo_restore(cr);
  // Three degrees short of the arc's end, so the head sits over the round cap. If the arc's end
  // angle changes, this must change with it.
  const Point end = polar(c, c, r, 330);
  Shape head = roundedPolygon({{end.x - w * 0.16, end.y - w * 0.08}, {end.x + w * 0.14, end.y - w * 0.16},
                               {end.x + w * 0.06, end.y + w * 0.16}},
                              1.5);
  outline(cr, head, Rgba::hex(0x1e5a12).withAlpha(0.8), w * 0.06);
  fill(cr, head, Rgba::hex(0xffffff));
}

// ---- the item store

void discountTag(cairo_t* cr, double w, double h) {
  Shape tag = roundedPolygon({{4, 4}, {w - 4, 4}, {w - 16, h / 2}, {w - 4, h - 6}, {4, h - 6}}, 5);
  // The tag's right side is notched 12 units deep: at 112 by 52 it runs from x 108 in to 96 and
  // back. The body stops 6 units above the bottom but 4 below the top, leaving more room where the
  // shadow falls.
  softShadow(cr, tag, 0, 2, 2.5, {0.3, 0, 0, 0.45});
  fillLinear(cr, tag, {0, 4}, {0, h - 6}, {{0, Rgba::hex(0xff7a6a)}, {0.5, Rgba::hex(0xe8283a)}, {1, Rgba::hex(0xb0121e)}});
  outline(cr, tag, Rgba::hex(0x7a0a14), 2);
  // The factor h - 10 is the body's height, so the sheen covers about its upper 40%. It ends at w
  // - 22, short of the notch's deepest point at w - 16.
  gloss(cr, tag, roundedRect(8, 6, w - 30, (h - 10) * 0.4, 4), 6, 6 + (h - 10) * 0.4, 0.5, 0.0);
}

// ---- the booster guide

void boosterRing(cairo_t* cr, double w, double) {
  const double c = w / 2;
  // The gradient starts at 0.62c with zero alpha, which leaves the middle clear for what the ring
  // surrounds. Its brightest stop falls at 0.62c + 0.45 * 0.38c, about 0.79c, so the white line at
  // 0.78c runs along the peak. Move the two together.
  fillRadial(cr, circle(c, c, c), {c, c}, c * 0.62, {c, c}, c,
             {{0, Rgba::hex(0xfff6a0).withAlpha(0)}, {0.45, Rgba::hex(0xffe060).withAlpha(0.9)}, {0.7, Rgba::hex(0xffc020).withAlpha(0.5)},
              {1, Rgba::hex(0xff9a00).withAlpha(0)}});
  cairo_save(cr);
  cairo_arc(cr, c, c, c * 0.78, 0, 2 * kPi);
  cairo_set_line_width(cr, 3);
  setSource(cr, Rgba::hex(0xffffff).withAlpha(0.9));
  cairo_stroke(cr);
  cairo_restore(cr);
  for (int i = 0; i < 4; ++i) {
    const Point p = polar(c, c, c * 0.78, 45 + i * 90);
    fill(cr, roundedPolygon(starPoints(p.x, p.y, 7, 2.5, 4, 0), 0.8), Rgba::hex(0xffffff));
  }
}

void guideBand(cairo_t* cr, double w, double h) {
  Shape band = roundedRect(3, 3, w - 6, h - 6, 24);
  fill(cr, band, Rgba::hex(0x2a0e34).withAlpha(0.78));
  outline(cr, band, Rgba::hex(0xffd0ec).withAlpha(0.7), 2.5);
  innerOutline(cr, band, Rgba::hex(0x000000).withAlpha(0.25), 2);
}

void refuseMark(cairo_t* cr, double w, double) {
  const double c = w / 2;
  Shape disc = circle(c, c, c - 4);
  softShadow(cr, disc, 0, 2, 3, {0.4, 0, 0, 0.5});
  fillRadial(cr, disc, {c - 8, c - 10}, 0, {c, c}, c, {{0, Rgba::hex(0xff9a9a)}, {0.5, Rgba::hex(0xf0283a)}, {1, Rgba::hex(0xa00c1a)}});
  outline(cr, disc, Rgba::hex(0xffffff), 3);
  // Each angle gives one full diameter of the cross, from a to a + 180, so two passes make all
  // four arms.
  for (double a : {45.0, 135.0}) {
    const Point p = polar(c, c, c * 0.42, a), q = polar(c, c, c * 0.42, a + 180);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, p.x, p.y);
    cairo_line_to(cr, q.x, q.y);
    cairo_set_line_width(cr, w * 0.12);
    setSource(cr, Rgba::hex(0xffffff));
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

// ---- the boosters over the board

// A big mallet, head up and to the left, handle down to the right: it swings onto its cell.
void hammer(cairo_t* cr, double w, double h) {
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  // From here to the restore the origin is the sprite's centre and the mallet is drawn upright;
  // the turn of about 40 degrees to the left tilts all of it at once.
  cairo_rotate(cr, -0.7);
  Shape handle = roundedRect(-w * 0.06, -h * 0.05, w * 0.12, h * 0.52, w * 0.05);
  softShadow(cr, handle, 2, 3, 3, {0.3, 0.1, 0, 0.5});
  fillLinear(cr, handle, {-w * 0.06, 0}, {w * 0.06, 0}, {{0, Rgba::hex(0xf0b070)}, {0.5, Rgba::hex(0xc8783a)}, {1, Rgba::hex(0x8a4a1a)}});
  outline(cr, handle, Rgba::hex(0x5a2a0a), 2);
  // There is little room to enlarge the head: at 150, its upper left corner, before rounding,
  // lands about 1.2 units from the sprite's left edge once turned.
  Shape head = roundedRect(-w * 0.34, -h * 0.36, w * 0.68, h * 0.3, h * 0.09);
  softShadow(cr, head, 2, 4, 4, {0.35, 0.05, 0.15, 0.5});
  fillLinear(cr, head, {0, -h * 0.36}, {0, -h * 0.06},
             {{0, Rgba::hex(0xffc0e0)}, {0.4, Rgba::hex(0xf06aa8)}, {1, Rgba::hex(0xa82a6a)}});
  outline(cr, head, Rgba::hex(0x6a0a3a), 2.5);
  stripes(cr, head, false, 2, w * 0.05, w * 0.4, Rgba::hex(0xffffff).withAlpha(0.85), 0, -h * 0.21, w);
  gloss(cr, head, roundedRect(-w * 0.3, -h * 0.34, w * 0.6, h * 0.1, h * 0.04), -h * 0.34, -h * 0.22, 0.7, 0.05);
  cairo_restore(cr);
}

// A wrapped candy bag tied with a bow, sparkling: it drops onto its cell and bursts.
void candyPack(cairo_t* cr, double w, double h) {
  Shape bag = roundedPolygon({{w * 0.22, h * 0.38}, {w * 0.78, h * 0.38}, {w * 0.86, h * 0.9}, {w * 0.14, h * 0.9}}, 14);
  softShadow(cr, bag, 0, 4, 5, {0.3, 0.05, 0.2, 0.5});
  fillLinear(cr, bag, {0, h * 0.38}, {0, h * 0.9}, {{0, Rgba::hex(0xb8e8ff)}, {0.5, Rgba::hex(0x4aa8f0)}, {1, Rgba::hex(0x2266c0)}});
  outline(cr, bag, Rgba::hex(0x123a7a), 3);
  clipped(cr, bag, [&] {
    const Rgba dots[] = {Rgba::hex(0xff5a6a), Rgba::hex(0xffd23a), Rgba::hex(0x5ad05a), Rgba::hex(0xffffff), Rgba::hex(0xc070f0)};
    // Five columns by two rows, where i / 5 must stay an integer division. Odd dots sit 0.03h
    // lower, and as a row has five dots the zigzag flips in the second one. For i = 7 that is
    // column 2, row 1, at 0.5w and 0.71h, in the third colour.
    for (int i = 0; i < 10; ++i) fill(cr, circle(w * (0.24 + 0.13 * (i % 5)), h * (0.52 + 0.16 * (i / 5) + 0.03 * (i % 2)), w * 0.03), dots[i % 5]);
  });
  gloss(cr, bag, roundedRect(w * 0.26, h * 0.42, w * 0.48, h * 0.14, 8), h * 0.42, h * 0.56, 0.55, 0.0);
  // The gathered top and the bow.
  Shape top = roundedPolygon({{w * 0.34, h * 0.14}, {w * 0.66, h * 0.14}, {w * 0.58, h * 0.38}, {w * 0.42, h * 0.38}}, 6);
  fillLinear(cr, top, {0, h * 0.14}, {0, h * 0.38}, {{0, Rgba::hex(0xd8f2ff)}, {1, Rgba::hex(0x5ab0f0)}});
  outline(cr, top, Rgba::hex(0x123a7a), 2.5);
  // The sign mirrors both the offset and the tilt. The loops' inner ends nearly meet at 0.5w, and
  // the knot is painted afterwards to hide the join.
  for (double side : {-1.0, 1.0}) {
    Shape loop = ellipse(w * (0.5 + side * 0.13), h * 0.33, w * 0.13, h * 0.07, side * 20);
    fillLinear(cr, loop, {0, h * 0.26}, {0, h * 0.4}, {{0, Rgba::hex(0xffa0c8)}, {1, Rgba::hex(0xe0307a)}});
    outline(cr, loop, Rgba::hex(0x8a1040), 2.5);
  }
  Shape knot = circle(w * 0.5, h * 0.35, w * 0.05);
  fill(cr, knot, Rgba::hex(0xf04a90));
  outline(cr, knot, Rgba::hex(0x8a1040), 2);
  for (const Point p : {Point{w * 0.12, h * 0.2}, Point{w * 0.88, h * 0.28}, Point{w * 0.9, h * 0.62}}) {
    Shape sparkle = roundedPolygon(starPoints(p.x, p.y, w * 0.07, w * 0.02, 4, 0), 0.8);
    fill(cr, sparkle, Rgba::hex(0xfffbe0));
  }
}

}  // namespace

// Ties each sprite name to its painter and its nominal size. Several painters use fixed units
// beside fractions of the size, so changing a size here can alter a sprite's proportions as well
// as its scale.
void addResultSprites(SpriteTable& t) {
  addSquare(t, "result_star", 130, resultStar);
  addSquare(t, "result_star_slot", 130, resultStarSlot);
  addSquare(t, "fx_star_burst", 220, starBurst);
  addSquare(t, "icon_moves_plus5", 130, movesPlusFive);
  t.add({"icon_video", 44, 40, {0.5, 0.5}, {0, 0, 0, 0}, videoMark});
  addSquare(t, "icon_quit_door", 150, quitDoor);
  addSquare(t, "icon_retry", 48, retryMark);
  t.add({"ui_tag_discount", 112, 52, {0.5, 0.5}, {0, 0, 0, 0}, discountTag});
  addSquare(t, "ui_booster_ring", 112, boosterRing);
  // The four 30s reach past the band's rounded corners, which end 3 + 24 = 27 units from each
  // edge. Raise them if guideBand's inset or radius grows beyond that.
  t.add({"ui_guide_band", 120, 80, {0.5, 0.5}, {30, 30, 30, 30}, guideBand});
  addSquare(t, "icon_refuse", 64, refuseMark);
  addSquare(t, "fx_hammer", 150, hammer);
  addSquare(t, "fx_candy_pack", 160, candyPack);
}

}  // namespace paint
