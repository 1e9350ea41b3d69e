/*
 * Subscribes to the engine's log on construction and collects matching lines until destruction, so
 * a test can search them with Contains().
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

// The engine's log lines at `from` level and above, while alive.
class LogCapture {
 public:
  explicit LogCapture(engine::LogLevel from = engine::LogLevel::Warning) {
    id_ = engine::Log::subscribe([this, from](engine::LogLevel level, const std::string& line) {
      if (level >= from) lines.push_back(line);
    });
  }
  // The callback holds this, so it has to go before lines does.
  ~LogCapture() { engine::Log::unsubscribe(id_); }
  bool Contains(const std::string& part) const {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  int id_ = 0;
};

}  // namespace testing_support
