/*
 * Registers gold glyphs (the digits, plus, times sign and comma) and a further set of ten digits
 * for each candy colour. Both sets build their outline with the same text path, so they share one
 * font, size and baseline and can stand in one row. A glyph is laid out only when its draw
 * function runs, because the text has to be measured on the cairo context.
 */
#include <string>

#include "tools/paint/Effects.h"
#include "tools/paint/SpriteTable.h"
#include "tools/paint/sprites/CandyColors.h"
#include "tools/paint/sprites/SpriteGroups.h"

namespace paint {

namespace {

constexpr double kHeight = 48;
constexpr double kFontSize = 38;
// Where a digit's middle sits; the room below is for the comma's tail.
constexpr double kMiddle = 21;

// Glyph centred across, standing on the baseline every digit shares.
Shape glyphShape(const std::string& s, double cx, bool centreOnInk) {
  return [=](cairo_t* cr) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, kFontSize);
    cairo_text_extents_t digit;
    cairo_text_extents(cr, "0", &digit);
    // Half the height of "0" below the middle line, so digits centre on kMiddle whichever glyph is
    // drawn.
    double baseline = kMiddle + digit.height / 2;
    cairo_text_extents_t ext;
    cairo_text_extents(cr, s.c_str(), &ext);
    // The first two terms cancel back to kMiddle, so the ink's own centre lands there. The plus
    // and times sign need this; the comma keeps the baseline and hangs its tail below it.
    double y = centreOnInk ? baseline - digit.height / 2 - (ext.y_bearing + ext.height / 2) : baseline;
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, y);
    cairo_text_path(cr, s.c_str());
  };
}

void digit(cairo_t* cr, double w, const std::string& s, bool centreOnInk) {
  Shape g = glyphShape(s, w / 2, centreOnInk);
  softShadow(cr, g, 0, 2.2, 1.2, {0.2, 0.05, 0, 0.55});
  // Stroked before the fill, so the gradient covers the part of the line inside the glyph and thin
  // strokes stay open.
  outline(cr, g, Rgba::hex(0x5e2306), 5);
  fillLinear(cr, g, {0, kMiddle - 15}, {0, kMiddle + 15},
             {{0, Rgba::hex(0xffffff)}, {0.45, Rgba::hex(0xfff4b8)}, {0.55, Rgba::hex(0xffdc4a)}, {1, Rgba::hex(0xffa51c)}});
}

// The floating score of a crush: the digit face in the crushed candy's colour.
void scoreDigit(cairo_t* cr, double w, const std::string& s, const CandyColor& c) {
  Shape g = glyphShape(s, w / 2, false);
  softShadow(cr, g, 0, 2.2, 1.2, {0, 0, 0, 0.5});
  outline(cr, g, c.dark.darker(0.2), 5);
  fillLinear(cr, g, {0, kMiddle - 15}, {0, kMiddle + 15},
             {{0, Rgba::hex(0xffffff)}, {0.4, c.light}, {0.6, c.base.lighter(0.1)}, {1, c.base.darker(0.1)}});
}

void addGlyph(SpriteTable& t, const std::string& name, double width, const std::string& s, bool centreOnInk) {
  // The pivot's height is 1 - 21/48 = 0.5625, which is the digits' middle line and not the middle
  // of the 48-high box.
  t.add({name, width, kHeight, {0.5, 1 - kMiddle / kHeight}, {0, 0, 0, 0},
         [s, centreOnInk](cairo_t* cr, double w, double) { digit(cr, w, s, centreOnInk); }});
}

}  // namespace

void addDigitSprites(SpriteTable& t) {
  for (int d = 0; d <= 9; ++d) {
    addGlyph(t, "digit_" + std::to_string(d), 32, std::to_string(d), false);
  }
  addGlyph(t, "digit_plus", 32, "+", true);
  addGlyph(t, "digit_x", 32, "\u00d7", true);
  addGlyph(t, "digit_comma", 18, ",", false);
  for (const CandyColor& c : candyColors())
    for (int d = 0; d <= 9; ++d)
      t.add({"score_digit_" + c.name + "_" + std::to_string(d), 32, kHeight, {0.5, 1 - kMiddle / kHeight}, {0, 0, 0, 0},
             [c, d](cairo_t* cr, double w, double) { scoreDigit(cr, w, std::to_string(d), c); }});
}

}  // namespace paint
