#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace game {

// Downloaded bundles kept by name and hash under the persistent data folder ("BundleCache/<name>/<hash>").
class BundleCache {
 public:
  static constexpr const char* FolderName = "BundleCache";

  static bool ready() { return true; }
  static bool IsVersionCached(const std::string& bundleName, const std::string& hash);
  static std::optional<std::string> Load(const std::string& bundleName, const std::string& hash);
  // Keeps the bytes when they are the bundle the hash names; false (logged) otherwise.
  static bool Store(const std::string& bundleName, const std::string& hash, const std::string& bytes);

  // SHA-256 of the bytes, lower-case hex.
  static std::string Hash(const std::string& bytes);
  // Bundle names come from a downloaded list: "/"-separated pieces of letters, digits, ".", "_" and "-",
  // none of them empty, "." or "..".
  static bool SafeName(const std::string& bundleName);

 private:
  static std::optional<std::filesystem::path> PathOf(const std::string& bundleName, const std::string& hash);
};

}  // namespace game
