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

// A native advertisement's card: flat white, so the kit's panel colour tints it and parts of the same
// colour melt into it; rounded at the top and lifted off the game by a shadow.
void card(cairo_t* cr, double w, double h) {
  Shape body = roundedRect(0, 8, w, h + 20, 16);
  softShadow(cr, body, 0, -2, 5, {0, 0, 0, 0.45});
  fill(cr, body, {1, 1, 1, 1});
}

// A flat button face, white to grey so the kit's colour shows as a lit bar.
void ctaFace(cairo_t* cr, double w, double h) {
  Shape face = rect(0, 0, w, h);
  fillLinear(cr, face, {0, 0}, {0, h}, {{0, Rgba::hex(0xffffff)}, {1, Rgba::hex(0xb8b8b8)}});
  gloss(cr, face, rect(0, 0, w, h * 0.45), 0, h * 0.45, 0.35, 0.05);
  fill(cr, rect(0, 0, w, 2), {1, 1, 1, 0.8});
}

// An empty rounded outline, white so the kit's text colour tints it.
void frame(cairo_t* cr, double w, double h) { outline(cr, roundedRect(3, 3, w - 6, h - 6, 8), {1, 1, 1, 1}, 3); }

// Some app's icon: a glossy rounded square with a play mark.
void appIcon(cairo_t* cr, double w, double h) {
  Shape body = roundedRect(6, 6, w - 12, h - 12, 22);
  softShadow(cr, body, 0, 3, 4, {0, 0, 0, 0.35});
  fillLinear(cr, body, {0, 6}, {0, h - 6}, {{0, Rgba::hex(0xff8cc0)}, {1, Rgba::hex(0x7a4fd6)}});
  gloss(cr, body, roundedRect(6, 6, w - 12, (h - 12) * 0.5, 22), 6, h * 0.5, 0.45, 0.1);
  outline(cr, body, Rgba::hex(0x4a2c8a), 2.5);
  Shape arrow = roundedPolygon({{w * 0.40, h * 0.30}, {w * 0.72, h * 0.5}, {w * 0.40, h * 0.70}}, 4);
  fill(cr, arrow, {1, 1, 1, 0.95});
}

}  // namespace

void addKitSprites(SpriteTable& t) {
  t.add({"ui_panel_standin_screen", 120, 120, {0.5, 0.5}, {32, 32, 32, 32}, videoScreen});
  t.add({"ui_panel_standin_tape", 96, 40, {0.5, 0.5}, {12, 12, 12, 12}, tape});
  t.add({"icon_standin_play", 96, 96, {0.5, 0.5}, {0, 0, 0, 0}, play});
  t.add({"ui_panel_standin_strip", 40, 40, {0.5, 0.5}, {8, 8, 8, 8}, strip});
  t.add({"ui_panel_standin_card", 96, 96, {0.5, 0.5}, {24, 24, 24, 30}, card});
  t.add({"ui_panel_standin_cta", 48, 48, {0.5, 0.5}, {8, 12, 8, 12}, ctaFace});
  t.add({"ui_panel_standin_frame", 40, 40, {0.5, 0.5}, {12, 12, 12, 12}, frame});
  t.add({"icon_standin_app", 96, 96, {0.5, 0.5}, {0, 0, 0, 0}, appIcon});
}

}  // namespace paint
