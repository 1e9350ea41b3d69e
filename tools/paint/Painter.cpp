#include "tools/paint/Painter.h"

#include <fstream>
#include <stdexcept>

#include "tools/paint/Manifest.h"

namespace paint {

namespace {

void removeStale(const SpriteTable& table, const std::filesystem::path& dir) {
  std::ifstream in(dir / "sprites.json");
  if (!in) {
    return;
  }
  nlohmann::json old = nlohmann::json::parse(in, nullptr, false);
  if (!old.is_object()) {
    return;
  }
  for (const auto& [name, meta] : old.items()) {
    if (!table.find(name) && SpriteTable::validName(name)) {
      std::error_code ec;
      std::filesystem::remove(dir / (name + ".png"), ec);
    }
  }
}

void writeText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::path tmp = file;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) {
      throw std::runtime_error("cannot write " + tmp.string());
    }
  }
  std::filesystem::rename(tmp, file);
}

}  // namespace

Surface Painter::render(const SpriteDef& def) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, def.pixelWidth(), def.pixelHeight()));
  cairo_t* cr = cairo_create(surface.get());
  cairo_scale(cr, kPixelsPerUnit, kPixelsPerUnit);
  def.draw(cr, def.width, def.height);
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
  removeStale(table, dir);
  for (const auto& def : table.sprites()) {
    Surface s = render(def);
    writePng(s.get(), dir / (def.name + ".png"));
  }
  // Written last: whoever sees the manifest finds every PNG it lists.
  writeText(dir / "sprites.json", Manifest::text(Manifest::of(table)));
}

}  // namespace paint
