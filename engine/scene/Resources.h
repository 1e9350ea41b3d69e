#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Finds shipped content by the names the game uses ("table/LevelData" is assets/table/LevelData.json).
// Roots are searched in order: the shipped texts, then the generated art and sound.
class Resources {
 public:
  static void setRoots(std::vector<std::filesystem::path> roots);
  static const std::vector<std::filesystem::path>& roots();

  // The file for a name, trying the name as given and then with each extension.
  static std::optional<std::filesystem::path> findFile(std::string_view name, const std::vector<std::string>& extensions);
  static std::optional<std::string> tryLoadText(std::string_view name);
  // The text, or "" with one log line per missing name.
  static std::string loadText(std::string_view name);
  static bool hasText(std::string_view name);

  // Caches of sprites and sounds register here; a scene unload frees what nothing uses.
  static int addUnloader(std::function<void()> fn);
  static void removeUnloader(int id);
  static void unloadUnused();

  static const std::vector<std::string>& textExtensions();
  // Names come from code and data; refuse any that would leave the roots.
  static bool safeName(std::string_view name);
};

}  // namespace engine
