#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "server/SqlConnection.h"

struct sqlite3;
struct sqlite3_stmt;

namespace cash {

// A statement taken from the connection's cache; reset and unbound when it goes out of scope.
class SqliteStatement : public SqlStatement {
 public:
  SqliteStatement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
  ~SqliteStatement() override;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  void bind(int index, std::int64_t value) override;
  void bind(int index, std::string_view value) override;
  bool step() override;
  std::int64_t integer(int column) const override;
  std::string text(int column) const override;

 private:
  void check(int rc) const;
  sqlite3* db_;
  sqlite3_stmt* stmt_;
};

// One SQLite connection in WAL mode with full syncing, so a committed change survives a crash.
// Not thread-safe: the owner serialises calls.
class SqliteDatabase : public SqlConnection {
 public:
  explicit SqliteDatabase(const std::filesystem::path& file);
  ~SqliteDatabase() override;
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  void exec(const std::string& sql) override;
  SqlQuery prepare(std::string_view sql) override;
  const char* lockRows() const override { return ""; }
  bool isPostgres() const override { return false; }

 private:
  void useWriteAheadLog();

  sqlite3* db_ = nullptr;
  std::map<std::string, sqlite3_stmt*, std::less<>> cache_;
};

}  // namespace cash
