/*
 * Sends log lines to stderr and to subscribed hooks. One mutex guards the level, the hooks and the
 * keys already seen. write copies the hooks under the lock and calls them after releasing it, so a
 * hook may itself log, subscribe or change the level without blocking on a mutex that its thread
 * already holds.
 */
#include "engine/core/Log.h"

#include <unistd.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace engine {

namespace {
struct LogState {
  std::mutex mutex;
  LogLevel level = LogLevel::Info;
  std::map<int, Log::Hook> hooks;
  // Ids are counted up and not reused, so an old id cannot remove a newer hook.
  int nextId = 1;
  std::set<std::string> seen;
  // While set, lines are still printed but reach no hook.
  bool inHook = false;
};

LogState& state() {
  // Built on first use, so logging works even from the constructors of other static objects.
  static LogState s;
  return s;
}

const char* colour(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "\033[90m";
    case LogLevel::Warning: return "\033[33m";
    case LogLevel::Error:
    case LogLevel::Exception: return "\033[31m";
    // An empty text means no colour, and write then leaves out the reset code as well.
    default: return "";
  }
}
}  // namespace

const char* Log::levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
    case LogLevel::Off: return "off";
  }
  return "?";
}

// Names must match exactly, in lower case; out is left untouched on failure. The loop relies on
// the levels being numbered without gaps from 0 to Off.
bool Log::parseLevel(std::string_view text, LogLevel& out) {
  for (int i = 0; i <= static_cast<int>(LogLevel::Off); ++i) {
    auto l = static_cast<LogLevel>(i);
    if (text == levelName(l)) {
      out = l;
      return true;
    }
  }
  return false;
}

void Log::write(LogLevel level, std::string_view msg) {
  auto& s = state();
  std::vector<Hook> hooks;
  bool print;
  {
    std::lock_guard lock(s.mutex);
    // With the level at Off (5) even Exception (4) is held back; the second test keeps a line
    // written at Off itself from printing.
    print = level >= s.level && level != LogLevel::Off;
    if (!s.inHook)
      for (auto& [id, h] : s.hooks) hooks.push_back(h);
  }
  if (print) {
    // Asked once per process. The length is passed with each message because a string_view need
    // not end in a null character.
    static const bool tty = isatty(STDERR_FILENO) != 0;
    if (tty && *colour(level))
      std::fprintf(stderr, "%s[%s] %.*s\033[0m\n", colour(level), levelName(level), static_cast<int>(msg.size()),
                   msg.data());
    else
      std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(msg.size()), msg.data());
  }
  if (hooks.empty()) return;
  // A hook that logs must not feed itself.
  {
    std::lock_guard lock(s.mutex);
    s.inHook = true;
  }
  std::string text(msg);
  for (auto& h : hooks) h(level, text);
  std::lock_guard lock(s.mutex);
  s.inHook = false;
}

void Log::once(const std::string& key, LogLevel level, std::string_view msg) {
  {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // The key counts as seen even if the level then hides the line. The lock ends with this block,
    // as write takes the same mutex.
    if (!s.seen.insert(key).second) return;
  }
  write(level, msg);
}

void Log::resetOnce() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.seen.clear();
}

void Log::setLevel(LogLevel level) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.level = level;
}

LogLevel Log::level() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  return s.level;
}

int Log::subscribe(Hook hook) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  int id = s.nextId++;
  s.hooks[id] = std::move(hook);
  return id;
}

// An unknown id is ignored. A write that has already copied the hook may still call it once after
// this returns.
void Log::unsubscribe(int id) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.hooks.erase(id);
}

}  // namespace engine
