/*
 * Finds content files by name under an ordered list of roots, reads them as text, and keeps the
 * callbacks that free cached resources. Text loads and hasText both go through findFile, so its
 * name check covers them all. The root list starts empty, so setRoots must run before a lookup can
 * succeed.
 */
#include "engine/scene/Resources.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"

namespace engine {

namespace {
std::vector<std::filesystem::path>& rootList() {
  static std::vector<std::filesystem::path> r;
  return r;
}
// Created on first use, so a static initialiser in another source file can already register. The
// map is ordered by id, so callbacks run in order of registration.
std::map<int, std::function<void()>>& unloaders() {
  static std::map<int, std::function<void()>> u;
  return u;
}
int gNextUnloader = 1;
}  // namespace

void Resources::setRoots(std::vector<std::filesystem::path> roots) { rootList() = std::move(roots); }

const std::vector<std::filesystem::path>& Resources::roots() { return rootList(); }

const std::vector<std::string>& Resources::textExtensions() {
  static const std::vector<std::string> e = {".json", ".txt", ".xml", ".bytes", ".csv"};
  return e;
}

// Compares whole path parts: "a/../b" is refused, "a..b" is accepted.
bool Resources::safeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return false;
  std::filesystem::path p{std::string(name)};
  for (auto& part : p)
    if (part == "..") return false;
  return true;
}

std::optional<std::filesystem::path> Resources::findFile(std::string_view name,
                                                         const std::vector<std::string>& extensions) {
  if (!safeName(name)) return std::nullopt;
  // With an error code, a path that cannot be examined counts as no file instead of throwing.
  std::error_code ec;
  // Root order outranks extension order: "x.csv" in the first root is chosen over "x.json" in the
  // second.
  for (auto& root : rootList()) {
    std::filesystem::path base = root / std::string(name);
    if (std::filesystem::is_regular_file(base, ec)) return base;
    for (auto& ext : extensions) {
      std::filesystem::path p = base;
      // Appends rather than replaces, so "a.b" becomes "a.b.json".
      p += ext;
      if (std::filesystem::is_regular_file(p, ec)) return p;
    }
  }
  return std::nullopt;
}

std::optional<std::string> Resources::tryLoadText(std::string_view name) {
  auto path = findFile(name, textExtensions());
  if (!path) return std::nullopt;
  auto read = AtomicFile::read(*path);
  if (!read) return std::nullopt;
  std::string text = std::move(*read);
  // Some table files carry a byte-order mark; the game reads them as plain text.
  if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
      static_cast<unsigned char>(text[2]) == 0xBF)
    text.erase(0, 3);
  return text;
}

std::string Resources::loadText(std::string_view name) {
  auto t = tryLoadText(name);
  // An empty file also yields "" but logs nothing; tryLoadText tells the two cases apart.
  if (!t) {
    Log::once("resource-missing:" + std::string(name), LogLevel::Warning,
              "resource not found: '" + std::string(name) + "'");
    return {};
  }
  return *t;
}

bool Resources::hasText(std::string_view name) { return findFile(name, textExtensions()).has_value(); }

int Resources::addUnloader(std::function<void()> fn) {
  int id = gNextUnloader++;
  unloaders()[id] = std::move(fn);
  return id;
}

void Resources::removeUnloader(int id) { unloaders().erase(id); }

void Resources::unloadUnused() {
  // Iterates over a copy because a callback may add or remove unloaders; such changes count from
  // the next pass.
  auto copy = unloaders();
  for (auto& [id, fn] : copy) fn();
}

}  // namespace engine
