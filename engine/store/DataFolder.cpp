/*
 * Picks the data folder from the caller's choice or the environment, and creates it for the user
 * alone.
 */
#include "engine/store/DataFolder.h"

#include <sys/stat.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

std::filesystem::path DataFolder::resolve(const std::filesystem::path& requested) {
  if (!requested.empty()) return std::filesystem::absolute(requested);
  // A variable that is set but empty counts as unset, so the search moves on to HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "sweetmatch";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "sweetmatch";
  // Last resort when neither variable helps: the result then depends on the working directory.
  return std::filesystem::current_path() / ".sweetmatch";
}

bool DataFolder::ensure(const std::filesystem::path& dir) {
  std::error_code ec;
  // A folder that already exists keeps its permissions; the 0700 below goes to one made here.
  if (std::filesystem::is_directory(dir, ec)) return true;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    Log::error("cannot make the data folder " + dir.string() + ": " + ec.message());
    return false;
  }
  ::chmod(dir.c_str(), 0700);
  return true;
}

}  // namespace engine
