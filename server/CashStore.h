#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "server/PlayerTransaction.h"
#include "server/SqlConnection.h"

namespace cash {

class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct LedgerEntry {
  std::string currency;  // "score" or one of Currency
  std::int64_t delta = 0;
  std::int64_t balance = 0;  // the balance after this change
  std::string reason;
  std::string reference;
  std::int64_t msgId = 0;
  std::int64_t createdAt = 0;
};

struct LoginResult {
  PlayerRecord player;
  bool firstLogin = false;
};

// Where players, balances and their ledger live. Every change of a player runs inside withPlayer,
// one transaction that either happens whole or not at all.
class CashStore {
 public:
  virtual ~CashStore() = default;

  // The device's player; made on its first login, with the starting grant as its first ledger row.
  virtual LoginResult login(std::string_view deviceId, std::string_view appId, std::int64_t initScore,
                            std::int64_t now) = 0;
  virtual std::optional<PlayerRecord> findPlayer(std::int64_t playerId) = 0;
  // Commits when work returns; rolls everything back when it throws (and rethrows).
  virtual void withPlayer(std::int64_t playerId, std::int64_t now,
                          const std::function<void(PlayerTransaction&)>& work) = 0;
  virtual std::vector<LedgerEntry> ledger(std::int64_t playerId) = 0;
  // A change that belongs to no one player (operator actions), as one transaction like withPlayer.
  virtual void withDatabase(std::int64_t now, const std::function<void(SqlConnection&)>& work) = 0;
  // Reads of committed data beside the writer.
  virtual void read(const std::function<void(SqlConnection&)>& work) = 0;
  // True where other server processes may use the same database (sessions then live in it too).
  virtual bool sharedByServers() const { return false; }
  // A player's committed state, read beside the writer; work must only read.
  void readPlayer(std::int64_t playerId, std::int64_t now, const std::function<void(PlayerTransaction&)>& work);

 protected:
  static std::vector<LedgerEntry> ledgerOf(SqlConnection& db, std::int64_t playerId);
};

}  // namespace cash
