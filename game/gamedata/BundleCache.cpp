/*
 * Keeps bundle files on disk under a path made from their name and hash, and checks the content
 * against the hash on the way in and on the way out. Load, Store and IsVersionCached all get their
 * path from PathOf, which refuses names that could lead outside the cache folder. A new hash means
 * a new file, so a changed bundle is never mistaken for the older copy.
 */
#include "game/gamedata/BundleCache.h"

#include <openssl/evp.h>

#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "game/gamedata/LevelText.h"

namespace game {

std::string BundleCache::Hash(const std::string& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    // High half of the byte first, then the low half: 0x3f becomes "3f".
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 15];
  }
  return out;
}

bool BundleCache::SafeName(const std::string& bundleName) {
  if (bundleName.empty()) return false;
  for (const auto& piece : LevelText::Split(bundleName, '/')) {
    if (piece.empty() || piece == "." || piece == "..") return false;
    // The cast matters: std::isalnum has undefined behaviour for a negative char.
    for (char c : piece)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-') return false;
  }
  return true;
}

// The hash becomes a file name, so it passes the same check as the bundle name. An empty hash
// therefore gives no path, and the bundle counts as not cached.
std::optional<std::filesystem::path> BundleCache::PathOf(const std::string& bundleName, const std::string& hash) {
  const auto& root = engine::Application::persistentDataPath();
  if (root.empty() || !SafeName(bundleName) || !SafeName(hash)) return std::nullopt;
  return root / FolderName / bundleName / hash;
}

// Tests only that the file exists; its content is checked in Load.
bool BundleCache::IsVersionCached(const std::string& bundleName, const std::string& hash) {
  auto path = PathOf(bundleName, hash);
  std::error_code ec;
  return path && std::filesystem::is_regular_file(*path, ec);
}

std::optional<std::string> BundleCache::Load(const std::string& bundleName, const std::string& hash) {
  auto path = PathOf(bundleName, hash);
  auto bytes = path ? engine::AtomicFile::read(*path) : std::nullopt;
  // A cached copy that no longer matches its hash is not used.
  if (bytes && Hash(*bytes) != hash) {
    engine::Log::warning("BundleCache: the cached " + bundleName + " is damaged; it will be downloaded again");
    return std::nullopt;
  }
  return bytes;
}

bool BundleCache::Store(const std::string& bundleName, const std::string& hash, const std::string& bytes) {
  auto path = PathOf(bundleName, hash);
  if (!path) {
    engine::Log::error("BundleCache: cannot keep " + bundleName + " (unsafe name or no data folder)");
    return false;
  }
  // Checked before writing, so bytes that do not match never take the place of a good copy.
  if (Hash(bytes) != hash) {
    engine::Log::error("BundleCache: " + bundleName + " does not match its hash in the manifest; not kept");
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(path->parent_path(), ec);
  if (!engine::AtomicFile::write(*path, bytes, 0644)) {
    engine::Log::error("BundleCache: could not write " + path->string());
    return false;
  }
  return true;
}

}  // namespace game
