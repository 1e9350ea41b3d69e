#pragma once
// Object layers (GameObject::layer, 0..31) by name, for camera culling masks and point tests.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr uint32_t kEverything = 0xffffffffu;
  // -1 for a name no layer has.
  static int nameToLayer(std::string_view name);
  static std::string layerToName(int layer);
  static void define(int layer, std::string name);
  // The mask of the named layers (unknown names are logged and skipped).
  static uint32_t mask(std::initializer_list<std::string_view> names);
  static bool inMask(int layer, uint32_t mask) { return layer >= 0 && layer < 32 && (mask >> layer) & 1u; }
  static void reset();
};

}  // namespace engine
