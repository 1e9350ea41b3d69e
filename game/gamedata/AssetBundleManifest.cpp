/*
 * Turns the bundle server's JSON list into a map from bundle name to hash and dependencies, and
 * answers lookups on it. FromText yields a complete object or null, so lookups can rely on each
 * dependency being a listed bundle. GetAllDependencies walks the map depth first through Visit to
 * produce a load order.
 */
#include "game/gamedata/AssetBundleManifest.h"

#include <nlohmann/json.hpp>

#include "game/gamedata/BundleCache.h"

namespace game {

namespace {
// Upper-case digits are refused because BundleCache compares hashes as plain text and writes its
// own in lower case.
bool IsHash(const std::string& text) {
  if (text.size() != 64) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}
}  // namespace

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::FromText(const std::string& text, std::string& error) {
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // fails the check below.
  auto doc = nlohmann::json::parse(text, nullptr, false);
  auto list = doc.is_object() ? doc.find("bundles") : doc.end();
  if (!doc.is_object() || list == doc.end() || !list->is_object()) {
    error = "not a manifest (a JSON object with a \"bundles\" object)";
    return nullptr;
  }
  auto manifest = std::make_shared<AssetBundleManifest>();
  for (const auto& [name, value] : list->items()) {
    auto hash = value.is_object() ? value.find("hash") : value.end();
    if (!BundleCache::SafeName(name) || hash == value.end() || !hash->is_string() ||
        !IsHash(hash->get<std::string>())) {
      error = "bundle \"" + name + "\" has an unsafe name or no SHA-256 hash";
      return nullptr;
    }
    Entry entry{hash->get<std::string>(), {}};
    if (auto deps = value.find("dependencies"); deps != value.end()) {
      if (!deps->is_array()) {
        error = "bundle \"" + name + "\" has dependencies that are not a list";
        return nullptr;
      }
      for (const auto& d : *deps) {
        if (!d.is_string()) {
          error = "bundle \"" + name + "\" has a dependency that is not a name";
          return nullptr;
        }
        entry.dependencies.push_back(d.get<std::string>());
      }
    }
    manifest->bundles_[name] = std::move(entry);
  }
  // Checked once the whole list is read, since a bundle may need one that comes later.
  for (const auto& [name, entry] : manifest->bundles_)
    for (const auto& d : entry.dependencies)
      if (!manifest->Contains(d) || d == name) {
        error = "bundle \"" + name + "\" needs \"" + d + "\", which is not another bundle of the list";
        return nullptr;
      }
  return manifest;
}

std::string AssetBundleManifest::GetAssetBundleHash(const std::string& bundleName) const {
  auto it = bundles_.find(bundleName);
  return it == bundles_.end() ? std::string() : it->second.hash;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& bundleName) const {
  auto it = bundles_.find(bundleName);
  return it == bundles_.end() ? std::vector<std::string>() : it->second.dependencies;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundleName) const {
  std::vector<std::string> order;
  // Starting with the bundle itself marked keeps it out of its own result when a cycle leads back
  // to it.
  std::map<std::string, bool> seen{{bundleName, true}};
  for (const auto& d : GetDirectDependencies(bundleName)) Visit(d, order, seen);
  return order;
}

// Adds a name after everything it needs. If A needs B and C, and B needs C, visiting B adds C and
// then B, the later visit to C returns at once, and A's order is C, B.
void AssetBundleManifest::Visit(const std::string& name, std::vector<std::string>& order,
                                std::map<std::string, bool>& seen) const {
  // A cycle in the list is cut where it closes.
  if (seen[name]) return;
  // Marked before the recursion; marking afterwards would let a cycle recurse without end.
  seen[name] = true;
  for (const auto& d : GetDirectDependencies(name)) Visit(d, order, seen);
  order.push_back(name);
}

}  // namespace game
