#pragma once
#include <filesystem>

namespace engine {

// The user's data folder: preferences, keys, the device id and the game's own files.
class DataFolder {
 public:
  // An explicit folder, else $XDG_DATA_HOME/sweetmatch, else ~/.local/share/sweetmatch.
  static std::filesystem::path resolve(const std::filesystem::path& requested);
  // Makes the folder (mode 0700) if needed; false when it cannot be made.
  static bool ensure(const std::filesystem::path& dir);
};

}  // namespace engine
