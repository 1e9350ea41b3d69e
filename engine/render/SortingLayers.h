#pragma once
// Sorting layers by name, back to front. "Default" always exists. The game defines its list once at
// start; a name nobody defined joins at the front (logged once), so a typo shows rather than vanishing.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  // Replaces the list (back to front); "Default" is added at the back when missing.
  static void define(const std::vector<std::string>& backToFront);
  // The layer's id; ids are the drawing rank (0 is drawn first).
  static int idOf(std::string_view name);
  static std::string nameOf(int id);
  static bool has(std::string_view name);
  static const std::vector<std::string>& names();
  // Bumped whenever the list changes, so drawers can cache ranks.
  static unsigned version();
  static void reset();
};

}  // namespace engine
