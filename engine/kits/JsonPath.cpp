/*
 * Walks a JSON tree by a path of object keys parted by slashes: find only reads and gives null
 * where the path breaks off, while set creates what is lacking.
 */
#include "engine/kits/JsonPath.h"

#include <string>

namespace engine {

const nlohmann::json* JsonPath::find(const nlohmann::json& root, std::string_view path) {
  const nlohmann::json* at = &root;
  while (!path.empty()) {
    size_t cut = path.find('/');
    std::string key(path.substr(0, cut));
    if (!at->is_object()) return nullptr;
    auto it = at->find(key);
    if (it == at->end()) return nullptr;
    at = &*it;
    path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
  }
  return at;
}

void JsonPath::set(nlohmann::json& root, std::string_view path, nlohmann::json value) {
  nlohmann::json* at = &root;
  while (true) {
    size_t cut = path.find('/');
    std::string key(path.substr(0, cut));
    // Anything on the way that is not an object is replaced and its value lost: setting "a/b" in
    // {"a": 5} leaves {"a": {"b": value}}.
    if (!at->is_object()) *at = nlohmann::json::object();
    at = &(*at)[key];
    if (cut == std::string_view::npos) break;
    path = path.substr(cut + 1);
  }
  *at = std::move(value);
}

}  // namespace engine
