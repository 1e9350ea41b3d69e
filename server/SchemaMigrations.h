#pragma once
#include <string>

namespace cash {

class SqlConnection;

// Brings the database's schema up to the version this server knows, one step per transaction.
// A database from a newer server is refused rather than guessed at.
class SchemaMigrations {
 public:
  static int latestVersion();
  static void apply(SqlConnection& db);
  // A step written for SQLite in the form PostgreSQL takes (64-bit integers, its own serial ids).
  static std::string forPostgres(std::string sql);

 private:
  // The advisory lock servers on one PostgreSQL database take while they make the version table.
  static constexpr long long kMigrationLock = 0x53574d4348;
  static void createVersionTable(SqlConnection& db, bool pg);
};

}  // namespace cash
