/*
 * Keeps login sessions in two maps under one mutex: sessions by sid, and the current sid of a
 * device. open() replaces the device's earlier session and touch() renews a live one, both setting
 * the expiry to now + ttl_. Expired entries are dropped by sweep(), which open() runs with the
 * lock already held.
 */
#include "server/SessionRegistry.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace cash {

std::string SessionRegistry::randomSid() {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no secure random bytes for a session id");
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string sid;
  // High half first: byte 0x3F becomes "3f" and 0x05 becomes "05", so 16 bytes give 32 digits.
  for (unsigned char b : bytes) {
    sid.push_back(kDigits[b >> 4]);
    sid.push_back(kDigits[b & 0x0F]);
  }
  return sid;
}

std::string SessionRegistry::open(std::int64_t playerId, std::string_view deviceId, std::int64_t now) {
  std::lock_guard lock(mutex_);
  sweep(now);
  std::string device(deviceId);
  // Dropping the old session keeps at most one per device, which lets sweep() erase the device
  // entry by deviceId without hitting a newer sid.
  if (auto old = sidByDevice_.find(device); old != sidByDevice_.end()) bySid_.erase(old->second);
  std::string sid = randomSid();
  bySid_[sid] = Session{sid, playerId, device, now + ttl_, false, ""};
  sidByDevice_[device] = sid;
  return sid;
}

std::optional<Session> SessionRegistry::touch(std::string_view sid, std::string_view deviceId, std::int64_t now) {
  std::lock_guard lock(mutex_);
  auto it = bySid_.find(std::string(sid));
  // Expiry is tested here because sweep() may leave dead sessions in the map for a while; at
  // expiresAt == now the session is already over.
  if (it == bySid_.end() || it->second.expiresAt <= now) return std::nullopt;
  // A sid is worth nothing on another device: nobody acts as another player by copying it.
  if (it->second.deviceId != deviceId) return std::nullopt;
  it->second.expiresAt = now + ttl_;
  return it->second;
}

void SessionRegistry::markNoticesFetched(std::string_view sid) {
  std::lock_guard lock(mutex_);
  if (auto it = bySid_.find(std::string(sid)); it != bySid_.end()) it->second.noticesFetched = true;
}

void SessionRegistry::setTaskDay(std::string_view sid, std::string_view day) {
  std::lock_guard lock(mutex_);
  if (auto it = bySid_.find(std::string(sid)); it != bySid_.end()) it->second.taskDay = day;
}

std::size_t SessionRegistry::size() const {
  std::lock_guard lock(mutex_);
  return bySid_.size();
}

void SessionRegistry::sweep(std::int64_t now) {
  // At most once a minute, so a burst of logins does not walk the map each time.
  if (now - lastSweep_ < 60) return;
  lastSweep_ = now;
  for (auto it = bySid_.begin(); it != bySid_.end();) {
    if (it->second.expiresAt <= now) {
      sidByDevice_.erase(it->second.deviceId);
      it = bySid_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace cash
