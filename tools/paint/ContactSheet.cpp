/*
 * Draws all sprites of a table into one image, eight to a row, each centred in its cell over its
 * name. Sprites are rendered one at a time and painted onto a shared surface, which the caller of
 * render then owns; write saves that surface as a PNG.
 */
#include "tools/paint/ContactSheet.h"

#include <algorithm>

#include "tools/paint/Effects.h"
#include "tools/paint/Painter.h"

namespace paint {

namespace {

constexpr int kColumns = 8;
constexpr int kCell = 180;
constexpr int kLabel = 26;
// Leaves 8 pixels free on each side of the cell.
constexpr int kFit = kCell - 16;

void drawLabel(cairo_t* cr, const std::string& name, double cx, double y) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  double size = 13;
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, name.c_str(), &ext);
  // A name too wide for the cell is shrunk to 174 pixels: 348 wide at size 13 becomes size 6.5. It
  // is measured again because centring needs the new width.
  if (ext.x_advance > kCell - 6) {
    size = size * (kCell - 6) / ext.x_advance;
    cairo_set_font_size(cr, size);
    cairo_text_extents(cr, name.c_str(), &ext);
  }
  cairo_move_to(cr, cx - ext.x_advance / 2, y);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
  cairo_show_text(cr, name.c_str());
}

}  // namespace

Surface ContactSheet::render(const SpriteTable& table) {
  int count = static_cast<int>(table.sprites().size());
  // Rounds up, so 9 sprites take 2 rows.
  int rows = (count + kColumns - 1) / kColumns;
  int width = kColumns * kCell;
  // An empty table still gets one row, as a height of 0 would leave no image.
  int height = std::max(1, rows) * (kCell + kLabel);
  Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  cairo_t* cr = cairo_create(sheet.get());
  fillLinear(cr, rect(0, 0, width, height), {0, 0}, {0, static_cast<double>(height)},
             {{0, Rgba::hex(0x7a4fc2)}, {0.5, Rgba::hex(0xc0609e)}, {1, Rgba::hex(0xf2a36b)}});
  for (int i = 0; i < count; ++i) {
    const SpriteDef& def = table.sprites()[i];
    double x0 = (i % kColumns) * kCell;
    double y0 = (i / kColumns) * (kCell + kLabel);
    Surface sprite = Painter::render(def);
    double w = def.pixelWidth();
    double h = def.pixelHeight();
    // Large sprites shrink and small ones keep their size: 328 pixels gives 0.5, 100 gives 1.
    double fit = std::min(1.0, kFit / std::max(w, h));
    double left = x0 + (kCell - w * fit) / 2;
    double top = y0 + (kCell - h * fit) / 2;
    // The sprite's bounds, so sizes and empty margins show.
    cairo_save(cr);
    cairo_rectangle(cr, left + 0.5, top + 0.5, w * fit - 1, h * fit - 1);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Moving before scaling keeps left and top in sheet pixels.
    cairo_translate(cr, left, top);
    cairo_scale(cr, fit, fit);
    cairo_set_source_surface(cr, sprite.get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    drawLabel(cr, def.name, x0 + kCell / 2.0, y0 + kCell + kLabel - 9);
  }
  cairo_destroy(cr);
  cairo_surface_flush(sheet.get());
  return sheet;
}

void ContactSheet::write(const SpriteTable& table, const std::filesystem::path& file) {
  Surface sheet = render(table);
  Painter::writePng(sheet.get(), file);
}

}  // namespace paint
