#pragma once
#include <filesystem>

#include "tools/paint/SpriteTable.h"
#include "tools/paint/Surface.h"

namespace paint {

// Turns table rows into pixels and files.
class Painter {
 public:
  static Surface render(const SpriteDef& def);
  // Writes <dir>/<name>.png for every sprite, then sprites.json; PNGs of sprites that an earlier
  // manifest listed but the table no longer has are removed. Throws std::runtime_error on failure.
  static void writeAll(const SpriteTable& table, const std::filesystem::path& dir);
  static void writePng(cairo_surface_t* surface, const std::filesystem::path& file);
};

}  // namespace paint
