#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Whole-file reads and crash-safe writes: a temporary file, fsync, rename, fsync of the folder.
class AtomicFile {
 public:
  static bool write(const std::filesystem::path& path, const std::string& bytes, int mode = 0600);
  static std::optional<std::string> read(const std::filesystem::path& path);
  // Moves a damaged file out of the way under a name that says when and why; returns the new path.
  static std::filesystem::path moveAside(const std::filesystem::path& path, const std::string& reason);
};

}  // namespace engine
