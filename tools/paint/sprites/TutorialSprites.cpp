// Pieces of the tutorial pages that no board or popup sprite gives: a curved arrow for the parts of the
// board that turn or go round.
#include <cmath>
#include <numbers>
#include <string>

#include "tools/paint/Effects.h"
#include "tools/paint/SpriteTable.h"
#include "tools/paint/sprites/SpriteGroups.h"

namespace paint {

namespace {

// Three quarters of a circle turning clockwise, in the look of the popup's straight arrows.
void arrowTurn(cairo_t* cr, double w, double) {
  const double c = w / 2, r = w * 0.26, band = w * 0.08;
  const double a0 = std::numbers::pi * 0.8, a1 = a0 + std::numbers::pi * 1.3;
  Shape s = [=](cairo_t* ctx) {
    cairo_new_sub_path(ctx);
    cairo_arc(ctx, c, c, r + band, a0, a1);
    cairo_line_to(ctx, c + (r + band * 2.3) * std::cos(a1), c + (r + band * 2.3) * std::sin(a1));
    cairo_line_to(ctx, c + r * std::cos(a1 + 0.62), c + r * std::sin(a1 + 0.62));
    cairo_line_to(ctx, c + (r - band * 2.3) * std::cos(a1), c + (r - band * 2.3) * std::sin(a1));
    cairo_arc_negative(ctx, c, c, r - band, a1, a0);
    cairo_close_path(ctx);
  };
  softShadow(cr, s, 0, 2, 2, {0, 0, 0, 0.35});
  fillLinear(cr, s, {0, c - r - band}, {0, c + r + band}, {{0, Rgba::hex(0xffffff)}, {1, Rgba::hex(0xffd6ea)}});
  outline(cr, s, Rgba::hex(0x8a1f5a), 2.2);
}

}  // namespace

void addTutorialSprites(SpriteTable& t) { t.add({"ui_arrow_turn", 60, 60, {0.5, 0.5}, {0, 0, 0, 0}, arrowTurn}); }

}  // namespace paint
