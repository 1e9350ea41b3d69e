/*
 * Holds the schema as an ordered list of SQL steps and runs those a database still lacks. apply
 * first makes sure the version table exists, reads the version, and then runs one transaction per
 * step that changes the schema and the version together. The version is also the index of the next
 * step, which is why the list's order is part of the data format. The steps are written for
 * SQLite, and forPostgres rewrites each one just before it runs on PostgreSQL. Locks and a second
 * look at the version let several servers start on one database at once.
 */
#include "server/SchemaMigrations.h"

#include <string>
#include <vector>

#include "server/CashStore.h"
#include "server/SqlConnection.h"

namespace cash {

namespace {

// Step N takes the schema from version N to N + 1. Append new steps; never edit a released one.
const std::vector<std::string>& steps() {
  // The position in the list is the version a step starts from: the first entry takes 0 to 1, and
  // the four entries here make version 4 the latest. A step may hold several statements. Ids must
  // be spelled exactly "INTEGER PRIMARY KEY AUTOINCREMENT", as forPostgres searches for that text.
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
      // Invitations, bound identities, balances besides the score, withdrawals, the audit trail and the
      // activities' own tables.
      R"(
      ALTER TABLE players ADD COLUMN invite_code TEXT;
      ALTER TABLE players ADD COLUMN parent_id INTEGER;
      CREATE UNIQUE INDEX players_invite_code ON players (invite_code);
      CREATE UNIQUE INDEX players_union_id ON players (union_id) WHERE union_id <> '';
      CREATE INDEX players_parent ON players (parent_id);
      ALTER TABLE ledger ADD COLUMN currency TEXT NOT NULL DEFAULT 'score';
      CREATE TABLE balances (
        player_id INTEGER NOT NULL REFERENCES players(id),
        currency TEXT NOT NULL,
        amount INTEGER NOT NULL CHECK (amount >= 0),
        PRIMARY KEY (player_id, currency)
      );
      CREATE INDEX balances_currency ON balances (currency, amount);
      CREATE TABLE withdrawals (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        player_id INTEGER NOT NULL REFERENCES players(id),
        kind TEXT NOT NULL,
        item_type INTEGER NOT NULL,
        currency TEXT NOT NULL,
        cost INTEGER NOT NULL,
        amount INTEGER NOT NULL,
        union_id TEXT NOT NULL,
        open_id TEXT NOT NULL,
        status TEXT NOT NULL,
        payout_reference TEXT NOT NULL DEFAULT '',
        reason TEXT NOT NULL DEFAULT '',
        day TEXT NOT NULL,
        created_at INTEGER NOT NULL,
        decided_at INTEGER NOT NULL DEFAULT 0
      );
      CREATE UNIQUE INDEX withdrawals_one_pending ON withdrawals (player_id) WHERE status = 'pending';
      CREATE INDEX withdrawals_player ON withdrawals (player_id, id);
      CREATE INDEX withdrawals_day ON withdrawals (day);
      CREATE TABLE audit (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        at INTEGER NOT NULL,
        actor TEXT NOT NULL,
        action TEXT NOT NULL,
        player_id INTEGER NOT NULL DEFAULT 0,
        subject TEXT NOT NULL DEFAULT '',
        detail TEXT NOT NULL DEFAULT ''
      );
      CREATE TABLE commissions (
        parent_id INTEGER NOT NULL REFERENCES players(id),
        child_id INTEGER NOT NULL REFERENCES players(id),
        relation INTEGER NOT NULL,
        day TEXT NOT NULL,
        amount INTEGER NOT NULL,
        PRIMARY KEY (parent_id, child_id, day)
      );
      CREATE TABLE global_counters (
        name TEXT NOT NULL,
        period TEXT NOT NULL,
        value INTEGER NOT NULL,
        PRIMARY KEY (name, period)
      );
      CREATE INDEX counters_ranking ON counters (name, period, value);
      CREATE TABLE periods (
        activity TEXT NOT NULL,
        id INTEGER NOT NULL,
        begin_at INTEGER NOT NULL,
        end_at INTEGER NOT NULL,
        first_at INTEGER NOT NULL DEFAULT 0,
        filled_at INTEGER NOT NULL DEFAULT 0,
        taken INTEGER NOT NULL DEFAULT 0,
        drawn INTEGER NOT NULL DEFAULT 0,
        number INTEGER NOT NULL DEFAULT -1,
        winner_id INTEGER NOT NULL DEFAULT 0,
        winner_count INTEGER NOT NULL DEFAULT 0,
        prize INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (activity, id)
      );
      CREATE TABLE guesses (
        period_id INTEGER NOT NULL,
        player_id INTEGER NOT NULL REFERENCES players(id),
        number INTEGER NOT NULL,
        created_at INTEGER NOT NULL,
        PRIMARY KEY (period_id, player_id, number)
      );
      CREATE INDEX guesses_player ON guesses (player_id, period_id);
      CREATE TABLE catch_runs (
        period_id INTEGER NOT NULL,
        number INTEGER NOT NULL,
        count INTEGER NOT NULL,
        player_id INTEGER NOT NULL REFERENCES players(id),
        created_at INTEGER NOT NULL,
        PRIMARY KEY (period_id, number)
      );
      CREATE INDEX catch_runs_player ON catch_runs (player_id, period_id);
      CREATE TABLE scratch_cards (
        player_id INTEGER NOT NULL REFERENCES players(id),
        day TEXT NOT NULL,
        scratch_id INTEGER NOT NULL,
        type INTEGER NOT NULL,
        cate INTEGER NOT NULL,
        count INTEGER NOT NULL,
        claimed INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (player_id, day, scratch_id)
      );
      CREATE TABLE flags (
        name TEXT NOT NULL PRIMARY KEY,
        value TEXT NOT NULL
      );
      CREATE TABLE banned_devices (
        device_id TEXT NOT NULL PRIMARY KEY,
        at INTEGER NOT NULL
      );
      CREATE TABLE sessions (
        sid TEXT NOT NULL PRIMARY KEY,
        player_id INTEGER NOT NULL REFERENCES players(id),
        device_id TEXT NOT NULL UNIQUE,
        expires_at INTEGER NOT NULL,
        notices_fetched INTEGER NOT NULL DEFAULT 0,
        task_day TEXT NOT NULL DEFAULT ''
      );
      )",
      // Every task event a client reported, paid or not.
      R"(
      CREATE TABLE task_events (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        player_id INTEGER NOT NULL REFERENCES players(id),
        target_type INTEGER NOT NULL,
        target_id INTEGER NOT NULL,
        target_extra INTEGER NOT NULL,
        finish_count INTEGER NOT NULL,
        counted INTEGER NOT NULL,
        msg_id INTEGER NOT NULL,
        created_at INTEGER NOT NULL
      );
      CREATE INDEX task_events_player ON task_events (player_id, id);
      )",
      // The task event log is written by every event and read only by the operator: its per-player index
      // cost every event a page of its own in the commit; the operator's listing reads the log newest first.
      R"(
      DROP INDEX task_events_player;
      )",
  };
  return list;
}

int currentVersion(SqlConnection& db) {
  // The table holds one row once a step has run. It is empty when just created, and apply relies
  // on getting 0 then so that it begins with the first step.
  return static_cast<int>(db.prepare("SELECT version FROM schema_version").scalar());
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so a replacement that contains the searched text
  // is not replaced again without end. from must not be empty.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

// Appending a step raises this by one, and with it the version apply aims for.
int SchemaMigrations::latestVersion() { return static_cast<int>(steps().size()); }

std::string SchemaMigrations::forPostgres(std::string sql) {
  // The longer phrase has to go first. If INTEGER were replaced before it, "id INTEGER PRIMARY KEY
  // AUTOINCREMENT" would turn into "id BIGINT PRIMARY KEY AUTOINCREMENT", which this search no
  // longer finds and PostgreSQL does not accept.
  replaceAll(sql, "INTEGER PRIMARY KEY AUTOINCREMENT", "BIGSERIAL PRIMARY KEY");
  // PostgreSQL's INTEGER has 32 bits while SQLite stores up to 64, so amounts and times need
  // BIGINT. This is a plain text replacement: a step must not use the upper-case word for anything
  // but the column type.
  replaceAll(sql, "INTEGER", "BIGINT");
  return sql;
}

// PostgreSQL's CREATE TABLE IF NOT EXISTS is not safe against itself: of two servers starting at once on
// a new database, one fails on the catalogue's unique index. A lock held to the commit puts them in turn.
void SchemaMigrations::createVersionTable(SqlConnection& db, bool pg) {
  constexpr const char* kCreate = "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)";
  if (!pg) {
    // In SQLite the single statement is a transaction of its own, and the database's write lock
    // puts two servers in turn.
    db.exec(kCreate);
    return;
  }
  db.exec("BEGIN");
  try {
    // The lock belongs to the transaction, so COMMIT or ROLLBACK releases it and no unlock call is
    // needed. It works only while all servers use the same key.
    db.exec("SELECT pg_advisory_xact_lock(" + std::to_string(kMigrationLock) + ")");
    db.exec(kCreate);
    db.exec("COMMIT");
  } catch (...) {
    // Ends the failed transaction, which also frees the advisory lock, before the error goes on to
    // the caller.
    db.exec("ROLLBACK");
    throw;
  }
}

void SchemaMigrations::apply(SqlConnection& db) {
  const bool pg = db.isPostgres();
  // Must come before the version is read, as a new database has no schema_version table yet.
  createVersionTable(db, pg);
  int version = currentVersion(db);
  // Checked before any step runs, so a database from a newer server is left with its tables and
  // version as they were.
  if (version > latestVersion()) {
    throw StoreError("database schema version " + std::to_string(version) + " is newer than this server's " +
                     std::to_string(latestVersion()));
  }
  for (; version < latestVersion(); ++version) {
    // IMMEDIATE takes SQLite's write lock at once. A plain BEGIN would wait until the first write,
    // and two servers could both read the old version before either changed it.
    db.exec(pg ? "BEGIN" : "BEGIN IMMEDIATE");
    try {
      // Two servers starting at once on one database: the second waits here and then finds the step done.
      if (pg) db.exec("LOCK TABLE schema_version IN EXCLUSIVE MODE");
      // The version read before the loop may be out of date by now. If two servers both read 2 and
      // the first commits step 2, the second sees 3 > 2 here and goes on to the next step; running
      // step 2 again would fail on tables that already exist.
      if (currentVersion(db) > version) {
        // Nothing was written, but the transaction has to end before the next round begins
        // another, and this also releases the lock.
        db.exec("COMMIT");
        continue;
      }
      const std::string& step = steps()[static_cast<size_t>(version)];
      // Both databases can roll back table changes, so a step that fails halfway leaves none of
      // its tables or columns behind.
      db.exec(pg ? forPostgres(step) : step);
      // Delete and insert keep exactly one row and also work on the first step, when there is no
      // row for an UPDATE to change.
      db.exec("DELETE FROM schema_version");
      db.prepare("INSERT INTO schema_version (version) VALUES (?)").bind(1, version + 1).run();
      db.exec("COMMIT");
    } catch (...) {
      // Undoes this step only; earlier ones are committed. If the step from 2 to 3 fails, the
      // database stays at version 2 and the next start tries that step again.
      db.exec("ROLLBACK");
      throw;
    }
  }
}

}  // namespace cash
