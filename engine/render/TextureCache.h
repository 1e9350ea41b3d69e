#pragma once
// Pictures loaded from the asset roots by name ("sprites/candy_red" is sprites/candy_red.png), shared
// while anything holds them. Resources::unloadUnused() frees the ones nothing else holds.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
 public:
  // The texture, or nullptr (logged once per name) when the file is missing or unreadable.
  static std::shared_ptr<Texture> load(std::string_view name);
  // Whether the file for the name exists, without loading it.
  static bool exists(std::string_view name);
  static void unloadUnused();
  static void clear();
  static size_t size();

 private:
  static std::map<std::string, std::shared_ptr<Texture>, std::less<>>& entries();
};

}  // namespace engine
