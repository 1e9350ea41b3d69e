#pragma once
#include <chrono>
#include <cstdint>

namespace cash {

// Wall-clock seconds since the epoch; tests put a clock of their own in its place.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t now() const = 0;
};

class SystemClock : public Clock {
 public:
  std::int64_t now() const override {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  }
};

}  // namespace cash
