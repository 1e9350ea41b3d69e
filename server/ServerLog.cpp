#include "server/ServerLog.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>

namespace cash {

namespace {
std::atomic<bool> enabled{true};
std::mutex lineMutex;
}  // namespace

void ServerLog::setEnabled(bool on) { enabled = on; }

void ServerLog::write(std::string_view level, std::string_view message) {
  if (!enabled) return;
  std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&t, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &tm);
  std::lock_guard lock(lineMutex);
  std::fprintf(stderr, "%s [%.*s] %.*s\n", stamp, static_cast<int>(level.size()), level.data(),
               static_cast<int>(message.size()), message.data());
}

}  // namespace cash
