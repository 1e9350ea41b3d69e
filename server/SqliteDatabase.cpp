/*
 * Opens one SQLite connection and runs SQL over it, turning SQLite's error codes into StoreError.
 * Preparing compiles a given SQL text once and keeps the handle in the connection's cache. The
 * statement handed out only borrows that handle, and its destructor readies it for the next use.
 * Two live statements with the same text would therefore share one cursor and one set of bindings,
 * so the first must be gone before that text is prepared again, and all of them before the
 * connection closes.
 */
#include "server/SqliteDatabase.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "server/CashStore.h"

namespace cash {

SqliteStatement::~SqliteStatement() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

void SqliteStatement::check(int rc) const {
  if (rc != SQLITE_OK) throw StoreError(std::string("database: ") + sqlite3_errmsg(db_));
}

void SqliteStatement::bind(int index, std::int64_t value) { check(sqlite3_bind_int64(stmt_, index, value)); }

// SQLITE_TRANSIENT has SQLite copy the bytes during the call, so the view may point at a temporary
// that is gone by the time step runs.
void SqliteStatement::bind(int index, std::string_view value) {
  check(sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
}

bool SqliteStatement::step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  throw StoreError(std::string("database: ") + sqlite3_errmsg(db_));
}

std::int64_t SqliteStatement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

// A NULL column reads as an empty string. The length comes from SQLite, not from a terminator, so
// text with embedded zero bytes stays whole.
std::string SqliteStatement::text(int column) const {
  auto p = sqlite3_column_text(stmt_, column);
  return p ? std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
           : std::string();
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  int rc =
      sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
    // SQLite usually hands back a handle even when opening fails, and the destructor does not run
    // for a constructor that throws, so the handle is closed here, after its message was copied.
    sqlite3_close(db_);
    throw StoreError("cannot open database " + file.string() + ": " + msg);
  }
  sqlite3_busy_timeout(db_, 5000);
  useWriteAheadLog();
  exec("PRAGMA synchronous=FULL");
  exec("PRAGMA foreign_keys=ON");
}

// Switching a new file to the write-ahead log takes its lock without waiting on the busy handler, so
// connections opening one new file at once see "locked": the switch is tried again for the busy time.
void SqliteDatabase::useWriteAheadLog() {
  // At 10 ms a round, the 501st busy attempt throws, after 500 sleeps.
  for (int waitedMs = 0;; waitedMs += 10) {
    const int rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return;
    if (rc != SQLITE_BUSY || waitedMs >= 5000) throw StoreError(std::string("database: ") + sqlite3_errmsg(db_));
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

SqliteDatabase::~SqliteDatabase() {
  // Cached statements go first, because sqlite3_close refuses to close a connection that still has
  // unfinalized ones.
  for (auto& [sql, stmt] : cache_) sqlite3_finalize(stmt);
  sqlite3_close(db_);
}

void SqliteDatabase::exec(const std::string& sql) {
  char* err = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    std::string msg = err ? err : sqlite3_errmsg(db_);
    sqlite3_free(err);
    throw StoreError("database: " + msg);
  }
}

SqlQuery SqliteDatabase::prepare(std::string_view sql) {
  auto it = cache_.find(sql);
  if (it == cache_.end()) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                           nullptr) != SQLITE_OK) {
      throw StoreError(std::string("database: ") + sqlite3_errmsg(db_));
    }
    it = cache_.emplace(std::string(sql), stmt).first;
  }
  return SqlQuery(std::make_unique<SqliteStatement>(db_, it->second));
}

}  // namespace cash
