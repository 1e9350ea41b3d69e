/*
 * Finds sprites by name, building each from its cached texture and the manifest entry, and keeps
 * the result for later calls. Manifests are read on the first metadata lookup and again after
 * clear(). load() adds the placeholder on top of find(), which reports a miss as null.
 */
#include "engine/render/Sprites.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Resources.h"

namespace engine {

namespace {
constexpr int kPlaceholderPixels = 64;

// The defaults apply to names without an entry and to fields that are absent or malformed.
struct Meta {
  Vec2 pivot{0.5f, 0.5f};
  SpriteBorder border;
  float scale = Sprite::kDefaultPixelsPerUnit;
};

struct State {
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
  std::map<std::string, Meta, std::less<>> metas;
  bool manifestRead = false;
  std::shared_ptr<Sprite> placeholder;
};
State& state() {
  static State s;
  return s;
}

float number(const nlohmann::json& j, float fallback) { return j.is_number() ? j.get<float>() : fallback; }

void readManifests() {
  auto& metas = state().metas;
  metas.clear();
  // Set before reading, so absent or broken manifests are not tried again at every lookup.
  state().manifestRead = true;
  // Earlier roots win, as for every other resource.
  for (auto it = Resources::roots().rbegin(); it != Resources::roots().rend(); ++it) {
    std::ifstream in(*it / "sprites" / "sprites.json");
    if (!in) continue;
    // Parsing without exceptions turns broken JSON into a value that is not an object, which the
    // next check reports.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) {
      Log::error("sprite manifest " + (*it / "sprites" / "sprites.json").string() + " is not a JSON object; ignored");
      continue;
    }
    for (auto& [name, v] : j.items()) {
      if (!v.is_object()) continue;
      Meta m;
      if (auto p = v.find("pivot"); p != v.end() && p->is_array() && p->size() == 2)
        m.pivot = {number((*p)[0], 0.5f), number((*p)[1], 0.5f)};
      if (auto b = v.find("border"); b != v.end() && b->is_array() && b->size() == 4)
        m.border = {number((*b)[0], 0), number((*b)[1], 0), number((*b)[2], 0), number((*b)[3], 0)};
      if (auto s = v.find("scale"); s != v.end() && s->is_number() && s->get<float>() > 0) m.scale = s->get<float>();
      // Roots are visited last to first, so the earliest root writes last. Its entry replaces the
      // whole earlier one: a field it omits returns to the default instead of coming from another
      // root.
      metas[name] = m;
    }
  }
}

// The pointer leads into the map and dies when the manifests are read again; make() copies the
// entry at once.
const Meta* meta(std::string_view name) {
  if (!state().manifestRead) readManifests();
  auto it = state().metas.find(name);
  return it == state().metas.end() ? nullptr : &it->second;
}

std::shared_ptr<Sprite> make(std::string_view name) {
  auto texture = TextureCache::load("sprites/" + std::string(name));
  if (!texture) return nullptr;
  Meta m;
  if (const Meta* found = meta(name)) m = *found;
  Rect all{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return Sprite::create(std::move(texture), all, m.pivot, m.scale, m.border, std::string(name));
}
}  // namespace

std::shared_ptr<Sprite> Sprites::find(std::string_view name) {
  auto& sprites = state().sprites;
  if (auto it = sprites.find(name); it != sprites.end()) return it->second;
  if (!TextureCache::exists("sprites/" + std::string(name))) return nullptr;
  auto s = make(name);
  // Only successes are kept, so a missing name asks TextureCache again next time.
  if (s) sprites.emplace(std::string(name), s);
  return s;
}

bool Sprites::exists(std::string_view name) {
  return state().sprites.count(name) > 0 || TextureCache::exists("sprites/" + std::string(name));
}

std::shared_ptr<Sprite> Sprites::load(std::string_view name) {
  if (auto s = find(name)) return s;
  Log::once("sprite-missing:" + std::string(name), LogLevel::Warning,
            "sprite not found: '" + std::string(name) + "' (drawn as a magenta square)");
  return placeholder();
}

// Made on first use and held outside the sprite map, so unloadUnused() and clear() leave it in
// place. Its 64 pixels at the default scale measure 32 units.
std::shared_ptr<Sprite> Sprites::placeholder() {
  auto& p = state().placeholder;
  if (!p) {
    auto t = Texture::create(kPlaceholderPixels, kPlaceholderPixels, "placeholder");
    t->fill(Color::magenta());
    p = Sprite::create(t);
    p->name_ = "placeholder";
    p->placeholder_ = true;
  }
  return p;
}

void Sprites::unloadUnused() {
  // A count of 1 means the map is the only owner. Sprites must go first because each one holds a
  // reference to its texture.
  std::erase_if(state().sprites, [](const auto& kv) { return kv.second.use_count() == 1; });
  TextureCache::unloadUnused();
}

void Sprites::clear() {
  state().sprites.clear();
  // The old entries stay until the next lookup, when readManifests() empties the map. Sprites
  // still held elsewhere live on, but later loads build new objects.
  state().manifestRead = false;
  TextureCache::clear();
}

}  // namespace engine
