#pragma once
#include <filesystem>
#include <memory>
#include <mutex>

#include "server/CashStore.h"

namespace cash {

class SqliteDatabase;

// The embedded store: one SQLite file (WAL), its schema created and migrated when it opens.
// Transactions run one at a time, so two changes of one player can never overwrite each other;
// plain reads go through a second connection and do not wait for them.
class SqliteCashStore : public CashStore {
 public:
  explicit SqliteCashStore(const std::filesystem::path& file);
  ~SqliteCashStore() override;

  LoginResult login(std::string_view deviceId, std::string_view appId, std::int64_t initScore,
                    std::int64_t now) override;
  std::optional<PlayerRecord> findPlayer(std::int64_t playerId) override;
  void withPlayer(std::int64_t playerId, std::int64_t now,
                  const std::function<void(PlayerTransaction&)>& work) override;
  std::vector<LedgerEntry> ledger(std::int64_t playerId) override;

 private:
  static std::optional<PlayerRecord> playerById(SqliteDatabase& db, std::int64_t id);
  static std::optional<PlayerRecord> playerByDevice(SqliteDatabase& db, std::string_view deviceId);
  void inTransaction(const std::function<void()>& work);

  std::mutex mutex_;
  std::unique_ptr<SqliteDatabase> db_;
  std::mutex readMutex_;
  std::unique_ptr<SqliteDatabase> reader_;
};

}  // namespace cash
