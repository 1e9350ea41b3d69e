// Light for the combinations of two specials: the rainbow wave's ring, the starburst of the big
// blasts and the wide band of a three-line sweep. Warm white where templates tint them.
#include <cmath>
#include <numbers>

#include "tools/paint/Effects.h"
#include "tools/paint/SpriteTable.h"
#include "tools/paint/sprites/CandyColors.h"
#include "tools/paint/sprites/SpriteGroups.h"

namespace paint {

namespace {

const Rgba kWhite{1, 1, 1, 1};
const Rgba kWarm = Rgba::hex(0xfff2c8);

// The colour of the candy ring at turn t (0..6), blending each colour into the next.
Rgba ringColour(double t, bool light) {
  const auto& colors = candyColors();
  const int k = static_cast<int>(t);
  const auto& a = colors[static_cast<size_t>(k % 6)];
  const auto& b = colors[static_cast<size_t>((k + 1) % 6)];
  return light ? a.light.mix(b.light, t - k) : a.base.mix(b.base, t - k);
}

// The rainbow wave: a thin bright band of the six candy colours with a white rim inside, soft on
// both sides, open in the middle, so scaled up it reads as a ring rolling over the board.
void rainbowRing(cairo_t* cr, double w, double) {
  const double c = w / 2, outer = c - 1, inner = c * 0.72;
  const int steps = 120;
  for (int i = 0; i < steps; ++i) {
    const double t = 6.0 * i / steps;
    const double a0 = 2 * std::numbers::pi * i / steps - std::numbers::pi / 2;
    const double a1 = a0 + 2 * std::numbers::pi / steps + 0.01;
    Shape sector = [=](cairo_t* ctx) {
      cairo_new_sub_path(ctx);
      cairo_arc(ctx, c, c, outer, a0, a1);
      cairo_arc_negative(ctx, c, c, inner, a1, a0);
      cairo_close_path(ctx);
    };
    fillRadial(cr, sector, {c, c}, inner, {c, c}, outer,
               {{0, kWhite.withAlpha(0)}, {0.22, kWhite.withAlpha(0.9)}, {0.38, ringColour(t, true)},
                {0.62, ringColour(t, false).withAlpha(0.95)}, {0.85, ringColour(t, false).withAlpha(0.4)},
                {1, ringColour(t, false).withAlpha(0)}});
  }
}

// A starburst: sixteen tapering rays of two lengths round a hot core.
void burst(cairo_t* cr, double w, double) {
  const double c = w / 2;
  for (int i = 0; i < 16; ++i) {
    const double a = 2 * std::numbers::pi * i / 16;
    const double len = (i % 2 ? 0.62 : 0.98) * c, half = 0.09;
    Shape rayShape = [=](cairo_t* ctx) {
      cairo_move_to(ctx, c + c * 0.12 * std::cos(a - half * 3), c + c * 0.12 * std::sin(a - half * 3));
      cairo_line_to(ctx, c + len * std::cos(a), c + len * std::sin(a));
      cairo_line_to(ctx, c + c * 0.12 * std::cos(a + half * 3), c + c * 0.12 * std::sin(a + half * 3));
      cairo_close_path(ctx);
    };
    fillRadial(cr, rayShape, {c, c}, 0, {c, c}, len,
               {{0, kWhite}, {0.5, kWarm.withAlpha(0.75)}, {1, kWarm.withAlpha(0)}});
  }
  fillRadial(cr, circle(c, c, c * 0.3), {c, c}, 0, {c, c}, c * 0.3,
             {{0, kWhite}, {0.55, kWhite.withAlpha(0.85)}, {1, kWarm.withAlpha(0)}});
}

// A wide band of light along x for a three-line sweep: a soft glow three cells tall with a brighter
// middle, fading at both ends.
void band(cairo_t* cr, double w, double h) {
  cairo_push_group(cr);
  fillLinear(cr, rect(0, 0, w, h), {0, 0}, {0, h},
             {{0, kWarm.withAlpha(0)}, {0.1, kWarm.withAlpha(0.5)}, {0.3, kWarm.withAlpha(0.72)},
              {0.45, kWhite}, {0.55, kWhite}, {0.7, kWarm.withAlpha(0.72)}, {0.9, kWarm.withAlpha(0.5)},
              {1, kWarm.withAlpha(0)}});
  cairo_pop_group_to_source(cr);
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, w, 0);
  addStop(fade, 0, kWhite.withAlpha(0));
  addStop(fade, 0.15, kWhite);
  addStop(fade, 0.85, kWhite);
  addStop(fade, 1, kWhite.withAlpha(0));
  cairo_mask(cr, fade);
  cairo_pattern_destroy(fade);
}

}  // namespace

void addComboSprites(SpriteTable& t) {
  t.addCentred("fx_rainbow_ring", 160, 160, rainbowRing);
  t.addCentred("fx_burst", 160, 160, burst);
  t.addCentred("fx_band", 68, 68, band);
}

}  // namespace paint
