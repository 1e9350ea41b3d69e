/*
 * Holds one table of 32 layer names, filled with defaults on first use, that lookups, masks and
 * define() share.
 */
#include "engine/render/Layers.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::array<std::string, 32> defaults() {
  std::array<std::string, 32> n;
  n[0] = "Default";
  n[1] = "TransparentFX";
  n[2] = "Ignore Raycast";
  n[4] = "Water";
  n[5] = "UI";
  return n;
}
std::array<std::string, 32>& names() {
  static std::array<std::string, 32> n = defaults();
  return n;
}
}  // namespace

int Layers::nameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so without this check an empty name would match the first of
  // them, layer 3.
  if (name.empty()) return -1;
  // If two layers share a name, the lowest index wins.
  for (int i = 0; i < 32; ++i)
    if (names()[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string Layers::layerToName(int layer) { return layer >= 0 && layer < 32 ? names()[static_cast<size_t>(layer)] : ""; }

void Layers::define(int layer, std::string name) {
  if (layer < 0 || layer >= 32) {
    Log::error("layer index must be 0..31, not " + std::to_string(layer));
    return;
  }
  names()[static_cast<size_t>(layer)] = std::move(name);
}

uint32_t Layers::mask(std::initializer_list<std::string_view> list) {
  uint32_t m = 0;
  for (auto n : list) {
    int l = nameToLayer(n);
    if (l < 0) {
      Log::once("layer-unknown:" + std::string(n), LogLevel::Warning, "no layer named '" + std::string(n) + "'");
      continue;
    }
    // With the default names, "Default" and "UI" give 1 | 32 = 33.
    m |= 1u << l;
  }
  return m;
}

void Layers::reset() { names() = defaults(); }

}  // namespace engine
