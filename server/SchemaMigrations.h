#pragma once

namespace cash {

class SqliteDatabase;

// Brings the database's schema up to the version this server knows, one step per transaction.
// A database from a newer server is refused rather than guessed at.
class SchemaMigrations {
 public:
  static int latestVersion();
  static void apply(SqliteDatabase& db);
};

}  // namespace cash
