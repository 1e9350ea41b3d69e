#pragma once
// Sprites by name: assets/sprites/<name>.png with the metadata of assets/sprites/sprites.json
// ({"<name>": {"w": px, "h": px, "pivot": [x, y], "border": [l, b, r, t], "scale": pixels per unit}}).
// Without an entry the pivot is the centre and the scale 2. A missing picture is answered with a
// magenta square and logged once, so gaps show in screenshots.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

class Sprites {
 public:
  // Never null: the magenta placeholder when there is no such picture.
  static std::shared_ptr<Sprite> load(std::string_view name);
  // nullptr when there is no such picture (nothing logged).
  static std::shared_ptr<Sprite> find(std::string_view name);
  static bool exists(std::string_view name);
  static std::shared_ptr<Sprite> placeholder();
  // Frees sprites (and then pictures) nothing else holds.
  static void unloadUnused();
  // Forgets everything, the manifest too (asset roots changed).
  static void clear();

};

}  // namespace engine
