/*
 * Turns the sprite table into JSON metadata and prints it with one sprite per line; sizes and
 * borders are in whole pixels, so 4.75 units become 10.
 */
#include "tools/paint/Manifest.h"

#include <cmath>

namespace paint {

nlohmann::json Manifest::of(const SpriteTable& table) {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& s : table.sprites()) {
    nlohmann::json border = nlohmann::json::array();
    for (double b : s.border) {
      border.push_back(static_cast<int>(std::lround(b * kPixelsPerUnit)));
    }
    // The JSON object sorts its keys, so the output order does not follow the order of the table.
    out[s.name] = {{"w", s.pixelWidth()},
                   {"h", s.pixelHeight()},
                   {"pivot", {s.pivot[0], s.pivot[1]}},
                   {"border", border},
                   {"scale", kPixelsPerUnit}};
  }
  return out;
}

std::string Manifest::text(const nlohmann::json& manifest) {
  std::string out = "{\n";
  bool first = true;
  for (const auto& [name, meta] : manifest.items()) {
    out += (first ? " " : ",\n ") + nlohmann::json(name).dump() + ": " + meta.dump();
    first = false;
  }
  return out + "\n}\n";
}

}  // namespace paint
