// Light for the board's effects: glows, the line bombs' beams, the bomb's blast, the rainbow's rays,
// twinkles for a special's making and the shuffle's swirl. Drawn in warm white so templates tint them.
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

void glow(cairo_t* cr, double w, double h) {
  fillRadial(cr, rect(0, 0, w, h), {w / 2, h / 2}, 0, {w / 2, h / 2}, w / 2,
             {{0, kWhite.withAlpha(0.95)}, {0.25, kWarm.withAlpha(0.7)}, {0.6, kWarm.withAlpha(0.22)}, {1, kWarm.withAlpha(0)}});
}

// A beam along x: a hot core line inside a soft halo, fading out at both ends.
void beam(cairo_t* cr, double w, double h) {
  double c = h / 2;
  cairo_push_group(cr);
  fillLinear(cr, rect(0, 0, w, h), {0, 0}, {0, h},
             {{0, kWarm.withAlpha(0)}, {0.18, kWarm.withAlpha(0.3)}, {0.36, kWarm.withAlpha(0.75)}, {0.44, kWhite},
              {0.56, kWhite}, {0.64, kWarm.withAlpha(0.75)}, {0.82, kWarm.withAlpha(0.3)}, {1, kWarm.withAlpha(0)}});
  fill(cr, roundedRect(0, c - 2.5, w, 5, 2.5), kWhite);
  // Both ends fade, so beams laid end to end or scaled along a line stay soft.
  cairo_pop_group_to_source(cr);
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, w, 0);
  addStop(fade, 0, kWhite.withAlpha(0));
  addStop(fade, 0.12, kWhite);
  addStop(fade, 0.88, kWhite);
  addStop(fade, 1, kWhite.withAlpha(0));
  cairo_mask(cr, fade);
  cairo_pattern_destroy(fade);
}

// One side of a moving or turning group's glowing outline: a bright upright strip with a soft halo,
// thinning out at both ends so strips of neighbouring cells join into one line.
void groupEdge(cairo_t* cr, double w, double h) {
  const Rgba gold = Rgba::hex(0xffd54a);
  cairo_push_group(cr);
  fillLinear(cr, rect(0, 0, w, h), {0, 0}, {w, 0},
             {{0, gold.withAlpha(0)}, {0.3, gold.withAlpha(0.55)}, {0.45, kWhite}, {0.55, kWhite},
              {0.7, gold.withAlpha(0.55)}, {1, gold.withAlpha(0)}});
  cairo_pop_group_to_source(cr);
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, h);
  addStop(fade, 0, kWhite.withAlpha(0.2));
  addStop(fade, 0.1, kWhite);
  addStop(fade, 0.9, kWhite);
  addStop(fade, 1, kWhite.withAlpha(0.2));
  cairo_mask(cr, fade);
  cairo_pattern_destroy(fade);
}

// The head of a sweeping beam: a bright comet whose tail trails to the left.
void beamHead(cairo_t* cr, double w, double h) {
  double c = h / 2;
  Shape tail = [=](cairo_t* ctx) {
    cairo_move_to(ctx, 0, c);
    cairo_curve_to(ctx, w * 0.4, c - h * 0.1, w * 0.6, c - h * 0.36, w - c, c - h * 0.36);
    cairo_arc(ctx, w - c, c, h * 0.36, -std::numbers::pi / 2, std::numbers::pi / 2);
    cairo_curve_to(ctx, w * 0.6, c + h * 0.36, w * 0.4, c + h * 0.1, 0, c);
    cairo_close_path(ctx);
  };
  fillLinear(cr, tail, {0, 0}, {w, 0}, {{0, kWarm.withAlpha(0)}, {0.6, kWarm.withAlpha(0.6)}, {1, kWhite}});
  fillRadial(cr, circle(w - c, c, h * 0.45), {w - c, c}, 0, {w - c, c}, h * 0.45,
             {{0, kWhite}, {0.5, kWhite.withAlpha(0.8)}, {1, kWarm.withAlpha(0)}});
}

// The bomb's blast: a shock ring with a bright rim, translucent inside and fading outward.
void blast(cairo_t* cr, double w, double) {
  double c = w / 2;
  fillRadial(cr, circle(c, c, c), {c, c}, 0, {c, c}, c,
             {{0, kWarm.withAlpha(0.18)}, {0.55, kWarm.withAlpha(0.32)}, {0.74, kWhite.withAlpha(0.95)}, {0.8, kWhite},
              {0.86, kWarm.withAlpha(0.6)}, {1, kWarm.withAlpha(0)}});
  // A few bright flecks on the rim, so the ring reads as a burst and not a plain circle.
  for (int i = 0; i < 10; ++i) {
    double a = 2 * std::numbers::pi * i / 10 + 0.3;
    fillRadial(cr, circle(c + c * 0.8 * std::cos(a), c + c * 0.8 * std::sin(a), c * 0.1), {c + c * 0.8 * std::cos(a), c + c * 0.8 * std::sin(a)},
               0, {c + c * 0.8 * std::cos(a), c + c * 0.8 * std::sin(a)}, c * 0.1, {{0, kWhite}, {1, kWhite.withAlpha(0)}});
  }
}

// A thin ray along x, widest in the middle, for the rainbow bomb's sweep.
void ray(cairo_t* cr, double w, double h) {
  double c = h / 2;
  Shape s = [=](cairo_t* ctx) {
    cairo_move_to(ctx, 0, c);
    cairo_curve_to(ctx, w * 0.3, c - h * 0.45, w * 0.7, c - h * 0.45, w, c);
    cairo_curve_to(ctx, w * 0.7, c + h * 0.45, w * 0.3, c + h * 0.45, 0, c);
    cairo_close_path(ctx);
  };
  fillLinear(cr, s, {0, 0}, {w, 0}, {{0, kWarm.withAlpha(0.2)}, {0.5, kWhite}, {1, kWarm.withAlpha(0.6)}});
}

// The glow round a sweeping rainbow bomb: a ring of the six candy colours, glossy, open in the middle.
void halo(cairo_t* cr, double w, double) {
  double c = w / 2;
  const auto& colors = candyColors();
  // Many thin sectors blending each colour into the next, so the ring has no seams.
  const int steps = 96;
  for (int i = 0; i < steps; ++i) {
    double t = 6.0 * i / steps;
    int k = static_cast<int>(t);
    Rgba base = colors[static_cast<size_t>(k % 6)].base.mix(colors[static_cast<size_t>((k + 1) % 6)].base, t - k);
    Rgba light = colors[static_cast<size_t>(k % 6)].light.mix(colors[static_cast<size_t>((k + 1) % 6)].light, t - k);
    double a0 = 2 * std::numbers::pi * i / steps - std::numbers::pi / 2, a1 = a0 + 2 * std::numbers::pi / steps + 0.01;
    Shape sector = [=](cairo_t* ctx) {
      cairo_new_sub_path(ctx);
      cairo_arc(ctx, c, c, c - 2, a0, a1);
      cairo_arc_negative(ctx, c, c, c * 0.58, a1, a0);
      cairo_close_path(ctx);
    };
    fillRadial(cr, sector, {c, c}, c * 0.58, {c, c}, c - 2,
               {{0, light.withAlpha(0)}, {0.45, base.withAlpha(0.85)}, {0.7, light.withAlpha(0.9)}, {1, light.withAlpha(0)}});
  }
  Shape ring = [=](cairo_t* ctx) {
    cairo_new_sub_path(ctx);
    cairo_arc(ctx, c, c, c - 2, 0, 2 * std::numbers::pi);
    cairo_new_sub_path(ctx);
    cairo_arc_negative(ctx, c, c, c * 0.58, 2 * std::numbers::pi, 0);
  };
  gloss(cr, ring, ellipse(c - 6, c - 18, c * 0.7, c * 0.36, -20), 2, c, 0.55, 0);
}

// A four-point twinkle with a soft core.
void twinkle(cairo_t* cr, double w, double) {
  double c = w / 2;
  std::vector<Point> pts;
  for (int i = 0; i < 8; ++i) {
    double a = std::numbers::pi * i / 4 - std::numbers::pi / 2;
    double r = i % 2 ? c * 0.18 : c * 0.95;
    pts.push_back({c + r * std::cos(a), c + r * std::sin(a)});
  }
  fillRadial(cr, circle(c, c, c * 0.5), {c, c}, 0, {c, c}, c * 0.5, {{0, kWarm.withAlpha(0.8)}, {1, kWarm.withAlpha(0)}});
  fillRadial(cr, roundedPolygon(pts, 0.8), {c, c}, 0, {c, c}, c, {{0, kWhite}, {0.6, kWhite.withAlpha(0.9)}, {1, kWarm.withAlpha(0.4)}});
}

// A spiral of light the shuffled candies gather into.
void swirl(cairo_t* cr, double w, double) {
  double c = w / 2;
  fillRadial(cr, circle(c, c, c), {c, c}, 0, {c, c}, c, {{0, kWhite.withAlpha(0.6)}, {0.5, kWarm.withAlpha(0.18)}, {1, kWarm.withAlpha(0)}});
  for (int arm = 0; arm < 3; ++arm) {
    double base = 2 * std::numbers::pi * arm / 3;
    cairo_new_path(cr);
    for (int i = 0; i <= 40; ++i) {
      double t = i / 40.0;
      double a = base + t * std::numbers::pi * 1.4;
      double r = c * (0.12 + 0.8 * t);
      double x = c + r * std::cos(a), y = c + r * std::sin(a);
      if (i == 0)
        cairo_move_to(cr, x, y);
      else
        cairo_line_to(cr, x, y);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSource(cr, kWhite.withAlpha(0.85));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
}

}  // namespace

void addEffectSprites(SpriteTable& t) {
  t.addCentred("fx_glow", 96, 96, glow);
  t.addCentred("fx_group_edge", 14, 72, groupEdge);
  t.addCentred("fx_beam", 68, 22, beam);
  t.addCentred("fx_beam_head", 64, 40, beamHead);
  t.addCentred("fx_blast", 204, 204, blast);
  t.addCentred("fx_ray", 160, 20, ray);
  t.addCentred("fx_halo", 96, 96, halo);
  t.addCentred("fx_twinkle", 64, 64, twinkle);
  t.addCentred("fx_swirl", 160, 160, swirl);
}

}  // namespace paint
