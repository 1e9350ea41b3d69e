#pragma once
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Values of a settings tree addressed by "/"-separated keys ("ads/networks/Topon").
struct JsonPath {
  // Null when a key on the way is missing or not an object.
  static const nlohmann::json* find(const nlohmann::json& root, std::string_view path);
  // Makes the objects on the way as needed.
  static void set(nlohmann::json& root, std::string_view path, nlohmann::json value);
};

}  // namespace engine
