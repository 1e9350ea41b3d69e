/*
 * Paints a table row by running its draw function on a transparent image scaled to reference
 * units, and saves the results as PNG files. writeAll clears outdated pictures, paints the rows in
 * table order and finishes with the manifest; Cairo failures become exceptions.
 */
#include "tools/paint/Painter.h"

#include <stdexcept>

#include "tools/common/GeneratedFolder.h"
#include "tools/paint/Manifest.h"

namespace paint {

Surface Painter::render(const SpriteDef& def) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, def.pixelWidth(), def.pixelHeight()));
  cairo_t* cr = cairo_create(surface.get());
  cairo_scale(cr, kPixelsPerUnit, kPixelsPerUnit);
  def.draw(cr, def.width, def.height);
  // Cairo keeps the first error in the context, so one check covers the whole drawing; it must be
  // read before the context is destroyed.
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("sprite \"" + def.name + "\": " + cairo_status_to_string(status));
  }
  cairo_surface_flush(surface.get());
  return surface;
}

void Painter::writePng(cairo_surface_t* surface, const std::filesystem::path& file) {
  cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string() + ": " + cairo_status_to_string(status));
  }
}

void Painter::writeAll(const SpriteTable& table, const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  // Names the table could not hold, such as one with a slash, are left alone.
  tools::GeneratedFolder::removeStale(dir, "sprites.json", ".png", [&](const std::string& name) {
    return !table.find(name) && SpriteTable::validName(name);
  });
  for (const auto& def : table.sprites()) {
    Surface s = render(def);
    writePng(s.get(), dir / (def.name + ".png"));
  }
  // Written last: whoever sees the manifest finds every PNG it lists.
  tools::GeneratedFolder::writeText(dir / "sprites.json", Manifest::text(Manifest::of(table)));
}

}  // namespace paint
