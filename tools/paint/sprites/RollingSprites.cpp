// The rolling candies: the large 3x3 chocolate ball two candy chips make, the motion streak a
// rolling candy leaves behind it, and the chocolate crumbs it scatters when it stops.
#include <cmath>
#include <numbers>

#include "tools/paint/Effects.h"
#include "tools/paint/SpriteTable.h"
#include "tools/paint/sprites/CandyColors.h"
#include "tools/paint/sprites/SpriteGroups.h"

namespace paint {

namespace {

const Rgba kRimDark = Rgba::hex(0x3a1a08);
const Rgba kWhiteCore{1, 1, 1, 0.9};

// The sprinkled chocolate ball, its rim, top face and sprinkles scaled to the ball: a large candy
// three cells wide that still reads as the candy chip grown up.
void chocolateBall(cairo_t* cr, double w) {
  const double c = w / 2, r = c - 6, rim = r * 0.2;
  Shape ball = circle(c, c, r);
  Shape top = circle(c, c - rim * 0.2, r - rim);
  softShadow(cr, ball, 0, 5, 6, {0, 0, 0, 0.45});
  fillRadial(cr, ball, {c - r * 0.3, c - r * 0.35}, 0, {c, c}, r,
             {{0, Rgba::hex(0xc98a5a)}, {0.6, Rgba::hex(0x9a5a2e)}, {1, Rgba::hex(0x5e3012)}});
  outline(cr, ball, kRimDark, 4);
  fillRadial(cr, top, {c - r * 0.25, c - r * 0.3}, 0, {c, c}, r - rim,
             {{0, Rgba::hex(0xd8a070)}, {0.7, Rgba::hex(0xb0703e)}, {1, Rgba::hex(0x8a4e24)}});
  innerShadow(cr, top, 0, -3, 4, {1, 0.9, 0.7, 0.35});
  const auto& colors = candyColors();
  const double len = r * 0.2, thick = r * 0.075;
  clipped(cr, top, [&] {
    const int count = 46;
    for (int i = 0; i < count; ++i) {
      const double d = (r - rim - len * 0.6) * std::sqrt((i + 0.5) / count);
      const double a = i * 137.508 * std::numbers::pi / 180.0 + 0.3;
      cairo_save(cr);
      cairo_translate(cr, c + d * std::cos(a), c + d * std::sin(a));
      cairo_rotate(cr, std::fmod(i * 53.0, 180.0) * std::numbers::pi / 180.0);
      Shape sprinkle = roundedRect(-len / 2, -thick / 2, len, thick, thick / 2);
      fill(cr, translated(sprinkle, 0.8, 1.4), {0, 0, 0, 0.3});
      fill(cr, sprinkle, colors[static_cast<size_t>(i % 6)].base.lighter(0.2));
      cairo_restore(cr);
    }
  });
  gloss(cr, ball, ellipse(c - r * 0.12, c - r * 0.45, r * 0.62, r * 0.3, -15), c - r, c, 0.45, 0);
  fill(cr, ellipse(c - r * 0.45, c - r * 0.5, r * 0.16, r * 0.08, -40), {1, 1, 1, 0.7});
}

// A streak behind a candy rolling upward: widest and brightest at the top, where the candy sits,
// fading out downward, with a warm chocolate edge and a white core.
void rollTrail(cairo_t* cr, double w, double h) {
  const double c = w / 2;
  Shape streak = [=](cairo_t* ctx) {
    cairo_move_to(ctx, c - w * 0.42, h * 0.2);
    cairo_curve_to(ctx, c - w * 0.42, h * 0.05, c + w * 0.42, h * 0.05, c + w * 0.42, h * 0.2);
    cairo_curve_to(ctx, c + w * 0.3, h * 0.55, c + w * 0.05, h * 0.9, c, h - 1);
    cairo_curve_to(ctx, c - w * 0.05, h * 0.9, c - w * 0.3, h * 0.55, c - w * 0.42, h * 0.2);
    cairo_close_path(ctx);
  };
  fillLinear(cr, streak, {c, 0}, {c, h},
             {{0, Rgba::hex(0xffe6c0).withAlpha(0.85)}, {0.45, Rgba::hex(0xd89a60).withAlpha(0.5)},
              {1, Rgba::hex(0x9a5a2e).withAlpha(0)}});
  Shape core = scaled(streak, 0.45, c, h * 0.15);
  fillLinear(cr, core, {c, 0}, {c, h * 0.6}, {{0, kWhiteCore}, {1, Rgba{1, 1, 1, 0}}});
}

// A broken-off chocolate crumb for the burst at the end of a roll.
void crumb(cairo_t* cr, double w, double) {
  const double c = w / 2;
  Shape piece = roundedPolygon({{c - 5, c - 4}, {c + 3, c - 6}, {c + 6, c + 1}, {c + 1, c + 6}, {c - 6, c + 3}}, 1.5);
  fillRadial(cr, piece, {c - 2, c - 3}, 0, {c, c}, 7, {{0, Rgba::hex(0xc98a5a)}, {1, Rgba::hex(0x6e3a18)}});
  outline(cr, piece, kRimDark.withAlpha(0.8), 1);
}

}  // namespace

void addRollingSprites(SpriteTable& t) {
  t.add({"large_candy", 196, 196, {0.5, 0.5}, {0, 0, 0, 0}, [](cairo_t* cr, double w, double) { chocolateBall(cr, w); }});
  // The pivot sits where the candy is: the streak hangs behind it.
  t.add({"fx_roll_trail", 56, 120, {0.5, 0.88}, {0, 0, 0, 0}, rollTrail});
  t.add({"fx_crumb", 16, 16, {0.5, 0.5}, {0, 0, 0, 0}, crumb});
}

}  // namespace paint
