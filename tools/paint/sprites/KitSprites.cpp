// The look of the phone kits' desktop stand-ins: a dark video screen with warning-tape edges, so
// nobody takes a stand-in advertisement for the game's own screens.
#include <cairo.h>

#include "tools/paint/Effects.h"
#include "tools/paint/SpriteTable.h"
#include "tools/paint/sprites/SpriteGroups.h"

namespace paint {

namespace {

const Rgba kTapeYellow = Rgba::hex(0xffd23c);
const Rgba kTapeDark = Rgba::hex(0x2a2230);

void videoScreen(cairo_t* cr, double w, double h) {
  Shape body = roundedRect(6, 6, w - 12, h - 14, 20);
  softShadow(cr, body, 0, 4, 6, {0, 0, 0, 0.55});
  fillLinear(cr, body, {0, 6}, {0, h - 8}, {{0, Rgba::hex(0x3b3148)}, {1, Rgba::hex(0x1d1726)}});
  outline(cr, body, kTapeYellow, 4);
  innerOutline(cr, body, {1, 1, 1, 0.12}, 3);
}

// Diagonal yellow and dark bands, the universal "not the real thing" mark.
void tape(cairo_t* cr, double w, double h) {
  Shape band = roundedRect(2, 2, w - 4, h - 4, 6);
  softShadow(cr, band, 0, 2, 2, {0, 0, 0, 0.4});
  fill(cr, band, kTapeYellow);
  clipped(cr, band, [&] {
    cairo_set_source_rgba(cr, kTapeDark.r, kTapeDark.g, kTapeDark.b, 1);
    for (double x = -h; x < w + h; x += 24) {
      cairo_move_to(cr, x, h);
      cairo_line_to(cr, x + h, 0);
      cairo_line_to(cr, x + h + 10, 0);
      cairo_line_to(cr, x + 10, h);
      cairo_close_path(cr);
    }
    cairo_fill(cr);
  });
  outline(cr, band, kTapeDark, 2);
}

void play(cairo_t* cr, double w, double h) {
  Shape ring = circle(w / 2, h / 2, w / 2 - 4);
  softShadow(cr, ring, 0, 3, 4, {0, 0, 0, 0.5});
  fill(cr, ring, {1, 1, 1, 0.16});
  outline(cr, ring, {1, 1, 1, 0.85}, 4);
  Shape arrow = roundedPolygon({{w * 0.40, h * 0.28}, {w * 0.74, h * 0.5}, {w * 0.40, h * 0.72}}, 4);
  fill(cr, arrow, {1, 1, 1, 0.92});
}

void strip(cairo_t* cr, double w, double h) {
  Shape body = rect(2, 2, w - 4, h - 4);
  fillLinear(cr, body, {0, 2}, {0, h - 2}, {{0, Rgba::hex(0xfdf6e3)}, {1, Rgba::hex(0xeadcb8)}});
  fill(cr, rect(2, 2, w - 4, 3), kTapeYellow);
  fill(cr, rect(2, h - 5, w - 4, 3), kTapeYellow);
  outline(cr, body, kTapeDark.withAlpha(0.5), 1.5);
}

}  // namespace

void addKitSprites(SpriteTable& t) {
  t.add({"ui_panel_standin_screen", 120, 120, {0.5, 0.5}, {32, 32, 32, 32}, videoScreen});
  t.add({"ui_panel_standin_tape", 96, 40, {0.5, 0.5}, {12, 12, 12, 12}, tape});
  t.add({"icon_standin_play", 96, 96, {0.5, 0.5}, {0, 0, 0, 0}, play});
  t.add({"ui_panel_standin_strip", 40, 40, {0.5, 0.5}, {8, 8, 8, 8}, strip});
}

}  // namespace paint
