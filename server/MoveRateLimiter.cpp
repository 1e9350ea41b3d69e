/*
 * Keeps a bucket per player that is refilled only when that player's next event arrives, from the
 * seconds passed since the last refill, so no timer is needed.
 */
#include "server/MoveRateLimiter.h"

#include <algorithm>

namespace cash {

bool MoveRateLimiter::allow(std::int64_t playerId, std::int64_t now) {
  std::lock_guard lock(mutex_);
  if (buckets_.size() > 100000) {
    // Full buckets carry no state worth keeping.
    std::erase_if(buckets_, [&](const auto& kv) {
      return kv.second.tokens + static_cast<double>(now - kv.second.at) * perSecond_ >= burst_;
    });
  }
  auto [it, fresh] = buckets_.try_emplace(playerId, Bucket{static_cast<double>(burst_), now});
  Bucket& b = it->second;
  if (!fresh && now > b.at) {
    // At 30 a minute, 4 seconds add 2 tokens, up to burst_. A clock that steps back adds none.
    b.tokens = std::min<double>(burst_, b.tokens + static_cast<double>(now - b.at) * perSecond_);
    b.at = now;
  }
  if (b.tokens < 1.0) return false;
  b.tokens -= 1.0;
  return true;
}

}  // namespace cash
