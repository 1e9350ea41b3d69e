#pragma once
#include <string>

#include "server/CashStore.h"
#include "server/ConnectionPool.h"

namespace cash {

class PgConnection;

// The store on a PostgreSQL database, for several server processes on one database: the same schema and
// migrations as the embedded store, each change one transaction that locks the rows it changes (the
// player's row first), reads without locks. PostgreSQL commits concurrent transactions in groups itself.
class PgCashStore : public CashStore {
 public:
  explicit PgCashStore(std::string url);
  ~PgCashStore() override;

  LoginResult login(std::string_view deviceId, std::string_view appId, std::int64_t initScore,
                    std::int64_t now) override;
  std::optional<PlayerRecord> findPlayer(std::int64_t playerId) override;
  void withPlayer(std::int64_t playerId, std::int64_t now,
                  const std::function<void(PlayerTransaction&)>& work) override;
  std::vector<LedgerEntry> ledger(std::int64_t playerId) override;
  void withDatabase(std::int64_t now, const std::function<void(SqlConnection&)>& work) override;
  void read(const std::function<void(SqlConnection&)>& work) override;
  bool sharedByServers() const override { return true; }

 private:
  void transaction(const std::function<void(SqlConnection&)>& work);

  const std::string url_;
  ConnectionPool<PgConnection> pool_;
};

}  // namespace cash
