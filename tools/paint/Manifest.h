#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "tools/paint/SpriteTable.h"

namespace paint {

// The sprites.json the renderer reads: for each name its size in pixels, pivot (0..1 from the
// bottom-left), 9-slice border in pixels (left, bottom, right, top) and pixels per reference unit.
class Manifest {
 public:
  static nlohmann::json of(const SpriteTable& table);
  // One sprite a line, so a change of one sprite is a one-line change.
  static std::string text(const nlohmann::json& manifest);
};

}  // namespace paint
