#pragma once
#include <filesystem>

#include "tools/paint/SpriteTable.h"
#include "tools/paint/Surface.h"

namespace paint {

// One picture with every sprite and its name, on a scene-like background, for reviewing art.
class ContactSheet {
 public:
  static Surface render(const SpriteTable& table);
  static void write(const SpriteTable& table, const std::filesystem::path& file);
};

}  // namespace paint
