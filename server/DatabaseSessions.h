#pragma once
#include "server/SessionRegistry.h"

namespace cash {

class CashStore;

// Sessions kept in the database, so any server process on it answers any player's requests. A session's
// expiry is pushed back at most once a minute, so most requests only read it.
class DatabaseSessions : public Sessions {
 public:
  DatabaseSessions(CashStore& store, int ttlSeconds) : store_(store), ttl_(ttlSeconds) {}
  std::string open(std::int64_t playerId, std::string_view deviceId, std::int64_t now) override;
  std::optional<Session> touch(std::string_view sid, std::string_view deviceId, std::int64_t now) override;
  void markNoticesFetched(std::string_view sid) override;
  void setTaskDay(std::string_view sid, std::string_view day) override;

 private:
  CashStore& store_;
  const int ttl_;
};

}  // namespace cash
