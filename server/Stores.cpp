/*
 * Opens the PostgreSQL store when a database URL is configured, otherwise the SQLite store on the
 * configured file.
 */
#include "server/Stores.h"

#include "server/PgCashStore.h"
#include "server/SqliteCashStore.h"

namespace cash {

std::unique_ptr<CashStore> Stores::open(const ServerConfig& config) {
  if (!config.databaseUrl.empty()) return std::make_unique<PgCashStore>(config.databaseUrl);
  return std::make_unique<SqliteCashStore>(config.database);
}

}  // namespace cash
