/*
 * Runs the store's SQL through libpqxx. A PgStatement collects its values as text, executes at its
 * first step() and then walks a result held in memory. PgConnection supplies the transaction: tx_
 * between BEGIN and COMMIT or ROLLBACK, otherwise a oneShot_ that is committed right after the
 * statement. Database errors leave as StoreError, which callers such as the login retry rely on.
 */
#include "server/PgConnection.h"

#include <pqxx/pqxx>
#include <vector>

#include "server/CashStore.h"

namespace cash {

// A statement runs when first stepped, with the values bound by then.
class PgStatement : public SqlStatement {
 public:
  PgStatement(PgConnection& c, std::string sql) : c_(c), sql_(std::move(sql)) {}
  void bind(int index, std::int64_t value) override { set(index, std::to_string(value)); }
  void bind(int index, std::string_view value) override { set(index, std::string(value)); }
  bool step() override {
    // The first step executes and stands on row 0, later ones only move on. Values bound after the
    // first step have no effect.
    if (!ran_) {
      run();
      ran_ = true;
      row_ = 0;
    } else {
      ++row_;
    }
    return row_ < static_cast<long>(result_.size());
  }
  std::int64_t integer(int column) const override {
    const auto field = result_[static_cast<pqxx::result::size_type>(row_)][column];
    // NULL reads as 0, and as "" in text(), so an aggregate over no rows needs no special case.
    return field.is_null() ? 0 : field.as<long long>();
  }
  std::string text(int column) const override {
    const auto field = result_[static_cast<pqxx::result::size_type>(row_)][column];
    return field.is_null() ? std::string() : std::string(field.c_str());
  }

 private:
  // Indexes start at 1. Binding out of order grows the list, and a place not yet bound holds "".
  void set(int index, std::string value) {
    if (static_cast<size_t>(index) > params_.size()) params_.resize(static_cast<size_t>(index));
    params_[static_cast<size_t>(index - 1)] = std::move(value);
  }
  void run() {
    try {
      result_ = c_.transaction().exec_params(sql_, pqxx::prepare::make_dynamic_params(params_));
    } catch (const pqxx::sql_error& e) {
      throw StoreError(std::string("database: ") + e.what());
    }
    // Outside BEGIN the statement commits by itself. The rows stay readable afterwards because the
    // result is already in memory.
    if (!c_.inTransaction()) {
      c_.oneShot_->commit();
      c_.oneShot_.reset();
    }
  }

  PgConnection& c_;
  std::string sql_;
  std::vector<std::string> params_;
  pqxx::result result_;
  bool ran_ = false;
  long row_ = -1;
};

PgConnection::PgConnection(const std::string& url) {
  try {
    conn_ = std::make_unique<pqxx::connection>(url);
  } catch (const std::exception& e) {
    throw StoreError(std::string("cannot open database: ") + e.what());
  }
}

// The transactions must end before their connection closes; one not committed is rolled back.
PgConnection::~PgConnection() {
  tx_.reset();
  oneShot_.reset();
}

// Turns "a = ? AND b = '?'" into "a = $1 AND b = '?'". A doubled quote inside a literal flips the
// flag twice and so leaves it unchanged.
std::string PgConnection::numbered(const std::string& sql) {
  std::string out;
  int n = 0;
  bool quoted = false;
  for (char ch : sql) {
    if (ch == '\'') quoted = !quoted;
    if (ch == '?' && !quoted) {
      out += "$" + std::to_string(++n);
    } else {
      out.push_back(ch);
    }
  }
  return out;
}

// Whoever gets the one-shot transaction has to commit and reset it, as run() and exec() do.
pqxx::dbtransaction& PgConnection::transaction() {
  if (tx_) return *tx_;
  if (!oneShot_) oneShot_ = std::make_unique<pqxx::work>(*conn_);
  return *oneShot_;
}

SqlQuery PgConnection::prepare(std::string_view sql) {
  return SqlQuery(std::make_unique<PgStatement>(*this, numbered(std::string(sql))));
}

void PgConnection::exec(const std::string& sql) {
  try {
    if (sql == "BEGIN" || sql == "BEGIN IMMEDIATE") {
      // libpqxx allows one open transaction object per connection, so a leftover must go before
      // the new one is made.
      oneShot_.reset();
      tx_ = std::make_unique<pqxx::work>(*conn_);
    } else if (sql == "COMMIT") {
      if (tx_) tx_->commit();
      tx_.reset();
    } else if (sql == "ROLLBACK") {
      if (tx_) tx_->abort();
      tx_.reset();
    } else {
      transaction().exec(sql);
      if (!tx_) {
        oneShot_->commit();
        oneShot_.reset();
      }
    }
  } catch (const pqxx::sql_error& e) {
    // Dropping the transaction rolls it back; a ROLLBACK sent afterwards finds no tx_ and does
    // nothing.
    tx_.reset();
    oneShot_.reset();
    throw StoreError(std::string("database: ") + e.what());
  }
}

}  // namespace cash
