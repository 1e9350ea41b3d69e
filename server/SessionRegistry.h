#pragma once
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace cash {

struct Session {
  std::string sid;
  std::int64_t playerId = 0;
  std::string deviceId;
  std::int64_t expiresAt = 0;
  bool noticesFetched = false;
  std::string taskDay;  // the day of the last task list this session was sent
};

// Where sessions live: in the process (one server) or in the database (several servers on one database).
class Sessions {
 public:
  virtual ~Sessions() = default;
  virtual std::string open(std::int64_t playerId, std::string_view deviceId, std::int64_t now) = 0;
  // The live session of sid when the request comes from its device; extends its expiry.
  virtual std::optional<Session> touch(std::string_view sid, std::string_view deviceId, std::int64_t now) = 0;
  virtual void markNoticesFetched(std::string_view sid) = 0;
  virtual void setTaskDay(std::string_view sid, std::string_view day) = 0;
};

// Logged-in sessions: a random 128-bit id per login, bound to the device that logged in, expiring after a
// stretch without requests. A new login of a device replaces its old id. Kept in memory: after a restart
// the client is answered "log in again" and does so.
class SessionRegistry : public Sessions {
 public:
  explicit SessionRegistry(int ttlSeconds) : ttl_(ttlSeconds) {}

  std::string open(std::int64_t playerId, std::string_view deviceId, std::int64_t now) override;
  std::optional<Session> touch(std::string_view sid, std::string_view deviceId, std::int64_t now) override;
  void markNoticesFetched(std::string_view sid) override;
  void setTaskDay(std::string_view sid, std::string_view day) override;
  std::size_t size() const;
  // 32 lower-case hex digits from the secure random source.
  static std::string randomSid();

 private:
  void sweep(std::int64_t now);

  const int ttl_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, Session> bySid_;
  std::unordered_map<std::string, std::string> sidByDevice_;
  std::int64_t lastSweep_ = 0;
};

}  // namespace cash
