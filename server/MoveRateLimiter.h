#pragma once
#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace cash {

// A token bucket per player for the every-move event: a burst is allowed, then a steady rate.
// Events beyond it are answered normally but not counted.
class MoveRateLimiter {
 public:
  MoveRateLimiter(int perMinute, int burst) : perSecond_(perMinute / 60.0), burst_(burst) {}
  bool allow(std::int64_t playerId, std::int64_t now);

 private:
  struct Bucket {
    double tokens;
    std::int64_t at;
  };
  const double perSecond_;
  const int burst_;
  std::mutex mutex_;
  std::unordered_map<std::int64_t, Bucket> buckets_;
};

}  // namespace cash
