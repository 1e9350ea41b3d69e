/*
 * Paints the candies: six colours, each plain, striped both ways and wrapped, plus pearl specials,
 * a rainbow ball and a chip. addCandySprites registers a small function per sprite, which looks up
 * colours and silhouette when it is called. The coloured candies share one order of work:
 * shadowAndBody lays the base, a variant adds its own marks, and rimAndGloss finishes on top.
 * Scattered details come from fixed formulas, so repeated runs place them identically.
 */
#include <cmath>
#include <numbers>

#include "tools/paint/Effects.h"
#include "tools/paint/SpriteTable.h"
#include "tools/paint/sprites/CandyColors.h"
#include "tools/paint/sprites/SpriteGroups.h"

namespace paint {

namespace {

constexpr double kSize = 60;
// The centre of the box. Many offsets start from here, but the highlight spots and several sizes
// are plain numbers made for a box of 60, so changing kSize alone would not rescale the art.
constexpr double kC = kSize / 2;

// A candy's silhouette in a 60x60 box and where its sharp highlight sits.
struct Silhouette {
  Shape shape;
  Point spot;
  double spotAngle;
};

// Colour id order: red round, orange rounded square, yellow teardrop, green diamond, blue hexagon,
// purple star; each colour has its own outline so colour is never the only cue.
Silhouette silhouette(int colorId) {
  switch (colorId) {
    case 0:
      return {circle(kC, kC, 25), {19, 17}, -40};
    case 1:
      return {roundedRect(6.5, 6.5, 47, 47, 11), {17, 16}, -35};
    case 2:
      return {teardrop(kC, 3.5, 57, 21.5), {22, 27}, -60};
    case 3:
      return {roundedPolygon({{kC, 2.5}, {55.5, kC}, {kC, 57.5}, {4.5, kC}}, 6), {21, 19}, -45};
    case 4:
      return {roundedPolygon(regularPolygon(kC, kC, 27.5, 6, -90), 3), {18, 18}, -40};
    // Id 5 and any other value get the star. That fallback does not cover the colour table, whose
    // index is unchecked, so ids must stay within 0 to 5.
    default:
      // Centred at y 32, not 30, because a star standing on two points reaches less far down than
      // up: it spans about 2.5 to 56.
      return {roundedPolygon(starPoints(kC, 32, 29.5, 14.5, 5, -90), 3.5), {23, 23}, -40};
  }
}

void shadowAndBody(cairo_t* cr, const Silhouette& s, const CandyColor& c) {
  softShadow(cr, s.shape, 0, 2.4, 2.4, {0, 0, 0, 0.42});
  // The light starts at (20, 18) inside a circle centred at (26, 25), so the bright area sits at
  // the upper left.
  fillRadial(cr, s.shape, {kC - 10, kC - 12}, 0, {kC - 4, kC - 5}, 33,
             {{0, c.light}, {0.32, c.base.lighter(0.12)}, {0.7, c.base}, {1, c.base.darker(0.35)}});
  // Light bouncing up from below gives the body its roundness.
  clipped(cr, s.shape, [&] {
    // Fills the whole box and relies on the clip to keep to the candy. The glow is centred below
    // the box at y 64 with radius 26, so it fades out at y 38.
    fillRadial(cr, rect(0, 0, kSize, kSize), {kC, kSize + 4}, 0, {kC, kSize + 4}, 26,
               {{0, c.light.withAlpha(0.55)}, {1, c.light.withAlpha(0)}});
  });
}

// Goes on last: the dark rim covers the edges where stripes and glow were clipped, and the shine
// lies over the markings.
void rimAndGloss(cairo_t* cr, const Silhouette& s, const CandyColor& c) {
  outline(cr, s.shape, c.dark, 2.2);
  innerOutline(cr, s.shape, c.light.withAlpha(0.28), 1.1);
  // The sheen is the candy's own outline, shrunk and moved to the upper left, so it follows each
  // shape.
  Shape sheen = scaled(s.shape, 0.74, kC - 5, kC - 12);
  gloss(cr, s.shape, sheen, 4, kC + 2, 0.72, 0.0);
  fill(cr, ellipse(s.spot.x, s.spot.y, 5.2, 2.8, s.spotAngle), {1, 1, 1, 0.88});
  fill(cr, circle(s.spot.x + 5.5, s.spot.y - 3.4, 1.3), {1, 1, 1, 0.7});
}

void plainCandy(cairo_t* cr, int id) {
  const CandyColor& c = candyColors()[id];
  Silhouette s = silhouette(id);
  shadowAndBody(cr, s, c);
  rimAndGloss(cr, s, c);
}

void lineCandy(cairo_t* cr, const CandyColor& c, const Silhouette& s, bool horizontal) {
  shadowAndBody(cr, s, c);
  // Three white bands across, each with a soft shade under it so it reads as raised.
  stripes(cr, s.shape, horizontal, 3, 5.6, 5.2, c.dark.withAlpha(0.35), kC + (horizontal ? 0 : 1.2),
          kC + (horizontal ? 1.2 : 0), kSize);
  // Repeats the call above without its 1.2 shift, so the white hides all but a thin strip of shade
  // below each band, or to its right when vertical. The other measurements must match in both
  // calls.
  stripes(cr, s.shape, horizontal, 3, 5.6, 5.2, {1, 1, 1, 0.95}, kC, kC, kSize);
  rimAndGloss(cr, s, c);
}

// One twisted end of a wrapper: pinched at the candy, fanning out to a wavy edge.
Shape wrapperEnd(bool right) {
  // Mirrors the outline about the centre: the right end runs from x 47 to 57, the left from 13 to
  // 3. It is captured by value because the returned shape is used after this function has ended.
  double dir = right ? 1 : -1;
  return [dir](cairo_t* cr) {
    double pinch = kC + dir * 17;
    double edge = kC + dir * 27;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, pinch, kC - 4);
    cairo_curve_to(cr, pinch + dir * 4, kC - 7, edge - dir * 4, kC - 15, edge - dir * 1, kC - 16);
    cairo_curve_to(cr, edge + dir * 1.5, kC - 10, edge - dir * 2.5, kC - 7, edge, kC - 3);
    cairo_curve_to(cr, edge + dir * 1.5, kC + 1, edge - dir * 2.5, kC + 5, edge, kC + 9);
    cairo_curve_to(cr, edge + dir * 1, kC + 12, edge, kC + 14, edge - dir * 1, kC + 16);
    cairo_curve_to(cr, edge - dir * 4, kC + 15, pinch + dir * 4, kC + 7, pinch, kC + 4);
    cairo_close_path(cr);
  };
}

void wrapperEnds(cairo_t* cr, const CandyColor& c) {
  for (bool right : {false, true}) {
    Shape end = wrapperEnd(right);
    double dir = right ? 1 : -1;
    softShadow(cr, end, 0, 2, 2, {0, 0, 0, 0.35});
    fillLinear(cr, end, {0, kC - 16}, {0, kC + 16},
               {{0, c.light.lighter(0.3)}, {0.45, c.light}, {1, c.base}});
    // Pleats running from the twist to the edge.
    clipped(cr, end, [&] {
      // Five pleats fan out from 1.2 units apart at the twist to 6.5 at the edge. They run one
      // unit past the outline and the clip trims them.
      for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, kC + dir * 17, kC + i * 1.2);
        cairo_line_to(cr, kC + dir * 28, kC + i * 6.5);
      }
      setSource(cr, c.dark.withAlpha(0.35));
      cairo_set_line_width(cr, 0.9);
      cairo_stroke(cr);
    });
    outline(cr, end, c.dark, 1.8);
    // Drawn after the wrapper end so that it hides the narrow pinch.
    Shape knot = roundedRect(kC + dir * 17 - 3, kC - 5.5, 6, 11, 2.5);
    fillLinear(cr, knot, {0, kC - 5.5}, {0, kC + 5.5}, {{0, c.light}, {1, c.base.darker(0.15)}});
    outline(cr, knot, c.dark, 1.4);
  }
}

void wrappedCandy(cairo_t* cr, const CandyColor& c, const Silhouette& s) {
  // The ends go first; the shrunken candy then overlaps their knots and seems to sit inside the
  // wrapper.
  wrapperEnds(cr, c);
  cairo_save(cr);
  // Moves the centre to the origin, scales, and moves it back, so the candy shrinks towards its
  // middle and not towards the top-left corner.
  cairo_translate(cr, kC, kC);
  cairo_scale(cr, 0.74, 0.74);
  cairo_translate(cr, -kC, -kC);
  shadowAndBody(cr, s, c);
  rimAndGloss(cr, s, c);
  // Cellophane over the body: a clear band slanting across it.
  clipped(cr, s.shape, [&] {
    fill(cr, roundedPolygon({{kC - 30, kC + 8}, {kC + 6, kC - 28}, {kC + 16, kC - 28}, {kC - 30, kC + 18}}, 1), {1, 1, 1, 0.3});
  });
  cairo_restore(cr);
}

void rainbowCandy(cairo_t* cr) {
  Shape ball = circle(kC, kC, 25.5);
  softShadow(cr, ball, 0, 2.4, 2.4, {0, 0, 0, 0.45});
  fillRadial(cr, ball, {kC - 9, kC - 11}, 0, {kC - 3, kC - 4}, 33,
             {{0, Rgba::hex(0x9b6a48)}, {0.35, Rgba::hex(0x6b3e22)}, {0.8, Rgba::hex(0x4a2612)}, {1, Rgba::hex(0x2a1206)}});
  // Sprinkles on a golden-angle spiral: even cover with no random source.
  const auto& colors = candyColors();
  const int count = 26;
  clipped(cr, circle(kC, kC, 23.5), [&] {
    for (int i = 0; i < count; ++i) {
      // The square root spaces the sprinkles evenly by area; without it they would crowd the
      // middle. The radius grows from about 3.3 to 21.3, and the clip cuts any that stick out past
      // 23.5.
      double r = 21.5 * std::sqrt((i + 0.6) / count);
      double a = i * 137.508 * std::numbers::pi / 180.0;
      double x = kC + r * std::cos(a);
      double y = kC + r * std::sin(a);
      // A sprinkle looks the same after half a turn, so tilts wrap at 180: number 3 gets 201,
      // which becomes 21.
      double tilt = std::fmod(i * 67.0, 180.0);
      // Every seventh sprinkle, numbers 6, 13 and 20, is white; the others cycle through the six
      // candy colours.
      Rgba col = i % 7 == 6 ? Rgba{1, 1, 1, 1} : colors[i % 7 % 6].base.lighter(0.15);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, tilt * std::numbers::pi / 180.0);
      Shape sprinkle = roundedRect(-3.4, -1.3, 6.8, 2.6, 1.3);
      fill(cr, translated(sprinkle, 0.4, 0.6), {0, 0, 0, 0.35});
      fill(cr, sprinkle, col);
      fill(cr, roundedRect(-2.6, -1.0, 5.2, 0.9, 0.45), {1, 1, 1, 0.55});
      cairo_restore(cr);
    }
  });
  outline(cr, ball, Rgba::hex(0x22100a), 2.2);
  gloss(cr, ball, scaled(ball, 0.74, kC - 5, kC - 12), 4, kC + 2, 0.5, 0.0);
  fill(cr, ellipse(19, 17, 5.2, 2.8, -40), {1, 1, 1, 0.75});
}

// The candy chip: a golden biscuit with dark chocolate chips, so it never reads as the dark,
// sprinkled rainbow ball beside it.
void candyChip(cairo_t* cr, double w) {
  const double c = w / 2;
  Shape biscuit = circle(c, c, c - 5);
  // Smaller and one unit higher than the biscuit, so the darker rim shows 4 units wide at the top
  // and 6 at the bottom, which suggests thickness.
  Shape top = circle(c, c - 1, c - 10);
  softShadow(cr, biscuit, 0, 2.6, 2.6, {0, 0, 0, 0.42});
  fillRadial(cr, biscuit, {c - 9, c - 10}, 0, {c, c}, c,
             {{0, Rgba::hex(0xf6d38e)}, {0.6, Rgba::hex(0xdca456)}, {1, Rgba::hex(0xa8692a)}});
  outline(cr, biscuit, Rgba::hex(0x6e3c12), 2.2);
  fillRadial(cr, top, {c - 7, c - 9}, 0, {c, c}, c - 9,
             {{0, Rgba::hex(0xfbe2a8)}, {0.7, Rgba::hex(0xe8b466)}, {1, Rgba::hex(0xc98a3e)}});
  innerShadow(cr, top, 0, -1.5, 2, {1, 1, 0.85, 0.4});
  // Chips on a golden-angle spiral, each a rounded lump with its own highlight.
  clipped(cr, top, [&] {
    for (int i = 0; i < 9; ++i) {
      // Same even spread as the rainbow sprinkles: for w = 60 the chips lie about 3.3 to 13.6 from
      // the middle, well inside the top's radius of 20.
      double r = (c - 16) * std::sqrt((i + 0.5) / 9);
      double a = i * 137.508 * std::numbers::pi / 180.0 + 0.4;
      double x = c + r * std::cos(a);
      double y = c - 1 + r * std::sin(a);
      // Sizes cycle through 4.2, 5.0 and 5.8 so that the chips do not look stamped.
      double size = 4.2 + (i % 3) * 0.8;
      Shape chip = roundedPolygon({{x - size, y + size * 0.5}, {x - size * 0.2, y - size}, {x + size, y - size * 0.3},
                                   {x + size * 0.6, y + size * 0.9}}, size * 0.5);
      fill(cr, translated(chip, 0.5, 0.9), {0.35, 0.18, 0.05, 0.35});
      fill(cr, chip, Rgba::hex(0x4a2410));
      fill(cr, ellipse(x - size * 0.3, y - size * 0.35, size * 0.35, size * 0.2, -30), {1, 1, 1, 0.35});
    }
  });
  gloss(cr, biscuit, ellipse(c - 4, c - 14, c * 0.62, c * 0.32, -15), 5, c, 0.4, 0);
  fill(cr, ellipse(c - 13, c - 14, 5, 2.6, -40), {1, 1, 1, 0.7});
}

void addCandy(SpriteTable& t, const std::string& name, DrawFn fn) {
  t.add({name, kSize, kSize, {0.5, 0.5}, {0, 0, 0, 0}, std::move(fn)});
}

}  // namespace

void addCandySprites(SpriteTable& t) {
  for (int id = 0; id < 6; ++id) {
    const std::string base = "candy_" + candyColors()[id].name;
    addCandy(t, base, [id](cairo_t* cr, double, double) { plainCandy(cr, id); });
    // Refers to an entry of the static colour table, not to a loop copy, so the functions that
    // capture it by reference may safely be called after the loop has ended.
    const CandyColor& c = candyColors()[id];
    addCandy(t, base + "_hline", [&c, id](cairo_t* cr, double, double) { lineCandy(cr, c, silhouette(id), true); });
    addCandy(t, base + "_vline", [&c, id](cairo_t* cr, double, double) { lineCandy(cr, c, silhouette(id), false); });
    addCandy(t, base + "_bomb", [&c, id](cairo_t* cr, double, double) { wrappedCandy(cr, c, silhouette(id)); });
  }
  // The specials in a pearl of no candy colour, round: what a goal of any colour's special shows.
  static const CandyColor pearl{"pearl", Rgba::hex(0xb7a2d2), Rgba::hex(0xf4eefc), Rgba::hex(0x5a3f7e)};
  // Pearl is static, so these functions need no capture, and silhouette 0 gives them the round
  // outline.
  addCandy(t, "candy_pearl_hline", [](cairo_t* cr, double, double) { lineCandy(cr, pearl, silhouette(0), true); });
  addCandy(t, "candy_pearl_vline", [](cairo_t* cr, double, double) { lineCandy(cr, pearl, silhouette(0), false); });
  addCandy(t, "candy_pearl_bomb", [](cairo_t* cr, double, double) { wrappedCandy(cr, pearl, silhouette(0)); });
  addCandy(t, "candy_rainbow", [](cairo_t* cr, double, double) { rainbowCandy(cr); });
  t.add({"candy_chip", kSize, kSize, {0.5, 0.5}, {0, 0, 0, 0}, [](cairo_t* cr, double w, double) { candyChip(cr, w); }});
}

}  // namespace paint
