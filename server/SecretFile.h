#pragma once
#include <filesystem>
#include <string>

namespace cash {

// Writes files that hold the request password: owner-only (0600), through a temporary file,
// fsync and rename, so a crash never leaves half a file.
class SecretFile {
 public:
  static void write(const std::filesystem::path& path, const std::string& text);
};

}  // namespace cash
