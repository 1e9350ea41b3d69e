#pragma once
#include <memory>
#include <pqxx/pqxx>
#include <string>

#include "server/SqlConnection.h"

namespace cash {

// One PostgreSQL connection for the store's SQL: "?" placeholders become $1, $2 ..., and "BEGIN", "COMMIT"
// and "ROLLBACK" open and end the transaction the other statements run in (outside one, each statement
// commits by itself). Not thread-safe: the store hands a connection to one caller at a time.
class PgConnection : public SqlConnection {
 public:
  explicit PgConnection(const std::string& url);
  ~PgConnection() override;

  SqlQuery prepare(std::string_view sql) override;
  void exec(const std::string& sql) override;
  const char* lockRows() const override { return " FOR UPDATE"; }
  bool isPostgres() const override { return true; }

  // The statement text with numbered placeholders.
  static std::string numbered(const std::string& sql);
  bool inTransaction() const { return tx_ != nullptr; }
  pqxx::dbtransaction& transaction();

 private:
  std::unique_ptr<pqxx::connection> conn_;
  std::unique_ptr<pqxx::dbtransaction> tx_;
  std::unique_ptr<pqxx::dbtransaction> oneShot_;
  friend class PgStatement;
};

}  // namespace cash
