/*
 * Reads and raises shared counters, kept as one database row per name and period.
 */
#include "server/GlobalCounters.h"

#include "server/SqlConnection.h"

namespace cash {

std::int64_t GlobalCounters::value(SqlConnection& db, std::string_view name, std::string_view period) {
  return db.prepare("SELECT value FROM global_counters WHERE name = ? AND period = ?")
      .bind(1, name)
      .bind(2, period)
      .scalar();
}

std::int64_t GlobalCounters::add(SqlConnection& db, std::string_view name, std::string_view period,
                                 std::int64_t delta) {
  // Insert and increment are one statement, so no separate read is needed: adding 5 to a new
  // counter answers 5, then adding 3 answers 8.
  return db
      .prepare(
          "INSERT INTO global_counters (name, period, value) VALUES (?, ?, ?) "
          "ON CONFLICT (name, period) DO UPDATE SET value = global_counters.value + excluded.value RETURNING value")
      .bind(1, name)
      .bind(2, period)
      .bind(3, delta)
      .scalar();
}

}  // namespace cash
