#include "server/SchemaMigrations.h"

#include <string>
#include <vector>

#include "server/CashStore.h"
#include "server/SqliteDatabase.h"

namespace cash {

namespace {

// Step N takes the schema from version N to N + 1. Append new steps; never edit a released one.
const std::vector<std::string>& steps() {
  static const std::vector<std::string> list = {
      R"(
      CREATE TABLE players (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        device_id TEXT NOT NULL UNIQUE,
        app_id TEXT NOT NULL,
        score INTEGER NOT NULL DEFAULT 0 CHECK (score >= 0),
        msg_id INTEGER NOT NULL DEFAULT 0,
        init_score INTEGER NOT NULL DEFAULT 0,
        redeem_count INTEGER NOT NULL DEFAULT 0,
        tickets INTEGER NOT NULL DEFAULT 0,
        level INTEGER NOT NULL DEFAULT 0,
        union_id TEXT NOT NULL DEFAULT '',
        open_id TEXT NOT NULL DEFAULT '',
        nickname TEXT NOT NULL DEFAULT '',
        head_img_url TEXT NOT NULL DEFAULT '',
        created_at INTEGER NOT NULL,
        last_login_at INTEGER NOT NULL
      );
      CREATE TABLE ledger (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        player_id INTEGER NOT NULL REFERENCES players(id),
        delta INTEGER NOT NULL,
        balance INTEGER NOT NULL,
        reason TEXT NOT NULL,
        reference TEXT NOT NULL,
        msg_id INTEGER NOT NULL,
        created_at INTEGER NOT NULL,
        UNIQUE (player_id, reference)
      );
      CREATE TABLE task_progress (
        player_id INTEGER NOT NULL REFERENCES players(id),
        task_id INTEGER NOT NULL,
        period TEXT NOT NULL,
        finish_count INTEGER NOT NULL,
        target_finish_count INTEGER NOT NULL,
        PRIMARY KEY (player_id, task_id)
      );
      CREATE TABLE counters (
        player_id INTEGER NOT NULL REFERENCES players(id),
        name TEXT NOT NULL,
        period TEXT NOT NULL,
        value INTEGER NOT NULL,
        PRIMARY KEY (player_id, name, period)
      );
      )",
  };
  return list;
}

int currentVersion(SqliteDatabase& db) {
  auto q = db.prepare("SELECT version FROM schema_version");
  return q.step() ? static_cast<int>(q.integer(0)) : 0;
}

}  // namespace

int SchemaMigrations::latestVersion() { return static_cast<int>(steps().size()); }

void SchemaMigrations::apply(SqliteDatabase& db) {
  db.exec("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
  int version = currentVersion(db);
  if (version > latestVersion()) {
    throw StoreError("database schema version " + std::to_string(version) + " is newer than this server's " +
                     std::to_string(latestVersion()));
  }
  for (; version < latestVersion(); ++version) {
    db.exec("BEGIN IMMEDIATE");
    try {
      db.exec(steps()[static_cast<size_t>(version)]);
      db.exec("DELETE FROM schema_version");
      db.prepare("INSERT INTO schema_version (version) VALUES (?)").bind(1, std::int64_t{version + 1}).run();
      db.exec("COMMIT");
    } catch (...) {
      db.exec("ROLLBACK");
      throw;
    }
  }
}

}  // namespace cash
