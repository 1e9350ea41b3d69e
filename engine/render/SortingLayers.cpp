/*
 * Keeps one process-wide list of layer names in which a name's position is both its id and its
 * drawing rank. Changes to the list raise a version number, so an id stored elsewhere holds only
 * while version() stays the same.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::vector<std::string>& list() {
  static std::vector<std::string> l = {"Default"};
  return l;
}
unsigned gVersion = 1;
}  // namespace

// Defining {"Back", "Front"} gives Default 0, Back 1 and Front 2. The version rises even if the
// list is unchanged.
void SortingLayers::define(const std::vector<std::string>& backToFront) {
  list() = backToFront;
  if (std::find(list().begin(), list().end(), "Default") == list().end()) list().insert(list().begin(), "Default");
  ++gVersion;
}

// Looking up an unknown name adds it; has() asks without changing the list.
int SortingLayers::idOf(std::string_view name) {
  auto& l = list();
  auto it = std::find(l.begin(), l.end(), name);
  if (it != l.end()) return static_cast<int>(it - l.begin());
  Log::once("sorting-layer:" + std::string(name), LogLevel::Info,
            "sorting layer '" + std::string(name) + "' was not defined; it goes in front of the others");
  l.emplace_back(name);
  ++gVersion;
  return static_cast<int>(l.size() - 1);
}

std::string SortingLayers::nameOf(int id) {
  auto& l = list();
  return id >= 0 && id < static_cast<int>(l.size()) ? l[static_cast<size_t>(id)] : "Default";
}

bool SortingLayers::has(std::string_view name) {
  auto& l = list();
  return std::find(l.begin(), l.end(), name) != l.end();
}

const std::vector<std::string>& SortingLayers::names() { return list(); }

unsigned SortingLayers::version() { return gVersion; }

void SortingLayers::reset() {
  list() = {"Default"};
  ++gVersion;
}

}  // namespace engine
