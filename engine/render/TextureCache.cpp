/*
 * Finds pictures by name, decodes them once and hands out shared pointers to the same texture
 * afterwards. The map holds one reference to each, which is how unloadUnused tells the idle ones.
 */
#include "engine/render/TextureCache.h"

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace engine {

namespace {
const std::vector<std::string>& pictureExtensions() {
  static const std::vector<std::string> e = {".png"};
  return e;
}
}  // namespace

std::map<std::string, std::shared_ptr<Texture>, std::less<>>& TextureCache::entries() {
  static std::map<std::string, std::shared_ptr<Texture>, std::less<>> e;
  return e;
}

bool TextureCache::exists(std::string_view name) { return Resources::findFile(name, pictureExtensions()).has_value(); }

std::shared_ptr<Texture> TextureCache::load(std::string_view name) {
  auto& e = entries();
  if (auto it = e.find(name); it != e.end()) return it->second;
  auto path = Resources::findFile(name, pictureExtensions());
  if (!path) {
    // A failure is not stored: the next load looks for the file again, but the message is not
    // repeated.
    Log::once("texture-missing:" + std::string(name), LogLevel::Warning, "picture not found: '" + std::string(name) + "'");
    return nullptr;
  }
  SDL_Surface* s = IMG_Load(path->c_str());
  if (!s) {
    Log::once("texture-bad:" + std::string(name), LogLevel::Error,
              "cannot read the picture '" + path->string() + "': " + IMG_GetError());
    return nullptr;
  }
  auto t = Texture::fromSurface(s, std::string(name));
  if (t) e.emplace(std::string(name), t);
  return t;
}

void TextureCache::unloadUnused() {
  // A count of 1 is the map's own reference.
  std::erase_if(entries(), [](const auto& kv) { return kv.second.use_count() == 1; });
}

// Textures held elsewhere live on, but a later load of the same name makes a second one.
void TextureCache::clear() { entries().clear(); }

size_t TextureCache::size() { return entries().size(); }

}  // namespace engine
