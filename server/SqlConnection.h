#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace cash {

// One prepared statement of a store's database, written with "?" placeholders whatever the database.
class SqlStatement {
 public:
  virtual ~SqlStatement() = default;
  virtual void bind(int index, std::int64_t value) = 0;
  virtual void bind(int index, std::string_view value) = 0;
  virtual bool step() = 0;  // true while a row is there to read
  virtual std::int64_t integer(int column) const = 0;
  virtual std::string text(int column) const = 0;
};

// A statement to fill, run and read, as a value.
class SqlQuery {
 public:
  explicit SqlQuery(std::unique_ptr<SqlStatement> s) : s_(std::move(s)) {}
  SqlQuery& bind(int index, std::int64_t value) {
    s_->bind(index, value);
    return *this;
  }
  SqlQuery& bind(int index, std::string_view value) {
    s_->bind(index, value);
    return *this;
  }
  SqlQuery& bind(int index, const std::string& value) { return bind(index, std::string_view(value)); }
  SqlQuery& bind(int index, const char* value) { return bind(index, std::string_view(value)); }
  SqlQuery& bind(int index, int value) { return bind(index, std::int64_t{value}); }
  bool step() { return s_->step(); }
  void run() {
    while (step()) {
    }
  }
  // The first column of the first row, or fallback when there is none.
  std::int64_t scalar(std::int64_t fallback = 0) { return step() ? integer(0) : fallback; }
  std::int64_t integer(int column) const { return s_->integer(column); }
  std::string text(int column) const { return s_->text(column); }

 private:
  std::unique_ptr<SqlStatement> s_;
};

// A connection the store's rules run their SQL on; the same statements serve SQLite and PostgreSQL.
class SqlConnection {
 public:
  virtual ~SqlConnection() = default;
  virtual SqlQuery prepare(std::string_view sql) = 0;
  virtual void exec(const std::string& sql) = 0;
  // " FOR UPDATE" where rows read for a change must be locked against other processes; "" where one
  // writer does everything anyway.
  virtual const char* lockRows() const = 0;
  virtual bool isPostgres() const = 0;
};

}  // namespace cash
