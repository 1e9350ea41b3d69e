/*
 * Turns a JSON text into an in-memory map of named texts and serves lookups from it.
 */
#include "game/gamedata/AssetBundle.h"

#include <nlohmann/json.hpp>

namespace game {

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(const std::string& bytes, std::string& error) {
  // Exceptions are switched off, so malformed input comes back as a discarded value and is
  // rejected below.
  auto doc = nlohmann::json::parse(bytes, nullptr, false);
  auto assets = doc.is_object() ? doc.find("assets") : doc.end();
  if (doc.is_discarded() || !doc.is_object() || assets == doc.end() || !assets->is_object()) {
    error = "not a bundle (a JSON object with an \"assets\" object)";
    return nullptr;
  }
  auto bundle = std::make_shared<AssetBundle>();
  for (const auto& [name, value] : assets->items()) {
    // One asset that is not a string rejects the whole bundle, so callers never get a partial one.
    if (!value.is_string()) {
      error = "asset \"" + name + "\" is not a text";
      return nullptr;
    }
    bundle->assets_[name] = value.get<std::string>();
  }
  return bundle;
}

// The pointer refers into the bundle's own map, so it is valid only until Unload or the bundle's
// destruction.
const std::string* AssetBundle::LoadAsset(const std::string& assetName) const {
  auto it = assets_.find(assetName);
  return it == assets_.end() ? nullptr : &it->second;
}

}  // namespace game
