/*
 * Moves periods between the periods table and Period values, with activities told apart by name. A
 * period begins as a row inserted by open, is read back by latest or find, changed in memory by
 * the caller and written by save. Once its drawn flag is set, it also shows up in drawn and
 * unsettled. Nothing is cached: each call runs on the connection or transaction it is given.
 */
#include "server/ActivityPeriods.h"

#include "server/PlayerTransaction.h"
#include "server/SqlConnection.h"

namespace cash {

namespace {
// rowToPeriod reads these columns by position, so the two lists have to change together.
constexpr const char* kColumns =
    "SELECT activity, id, begin_at, end_at, first_at, filled_at, taken, drawn, number, winner_id, winner_count, prize "
    "FROM periods ";

Period rowToPeriod(const SqlQuery& q) {
  return {q.text(0),     q.integer(1),      q.integer(2), q.integer(3), q.integer(4),  q.integer(5),
          q.integer(6), q.integer(7) != 0, q.integer(8), q.integer(9), q.integer(10), q.integer(11)};
}
}  // namespace

std::optional<Period> ActivityPeriods::latest(SqlConnection& db, std::string_view activity) {
  auto q = db.prepare(std::string(kColumns) + "WHERE activity = ? ORDER BY id DESC LIMIT 1" + db.lockRows());
  q.bind(1, activity);
  return q.step() ? std::optional(rowToPeriod(q)) : std::nullopt;
}

std::optional<Period> ActivityPeriods::find(SqlConnection& db, std::string_view activity, std::int64_t id) {
  auto q = db.prepare(std::string(kColumns) + "WHERE activity = ? AND id = ?");
  q.bind(1, activity).bind(2, id);
  return q.step() ? std::optional(rowToPeriod(q)) : std::nullopt;
}

Period ActivityPeriods::open(SqlConnection& db, std::string_view activity, std::int64_t id, std::int64_t beginAt,
                             std::int64_t endAt) {
  db.prepare("INSERT INTO periods (activity, id, begin_at, end_at) VALUES (?, ?, ?, ?)")
      .bind(1, activity)
      .bind(2, id)
      .bind(3, beginAt)
      .bind(4, endAt)
      .run();
  // Built from the arguments without reading the row back; the other fields keep Period's
  // defaults, such as number -1.
  Period p;
  p.activity = activity;
  p.id = id;
  p.beginAt = beginAt;
  p.endAt = endAt;
  return p;
}

// Activity and id pick the row, and begin_at stays as opened. Untouched fields are written too, so
// a stale p would overwrite newer values.
void ActivityPeriods::save(SqlConnection& db, const Period& p) {
  db.prepare(
         "UPDATE periods SET end_at = ?, first_at = ?, filled_at = ?, taken = ?, drawn = ?, number = ?, winner_id = ?, "
         "winner_count = ?, prize = ? WHERE activity = ? AND id = ?")
      .bind(1, p.endAt)
      .bind(2, p.firstAt)
      .bind(3, p.filledAt)
      .bind(4, p.taken)
      .bind(5, p.drawn ? 1 : 0)
      .bind(6, p.number)
      .bind(7, p.winnerId)
      .bind(8, p.winnerCount)
      .bind(9, p.prize)
      .bind(10, p.activity)
      .bind(11, p.id)
      .run();
}

std::vector<Period> ActivityPeriods::drawn(SqlConnection& db, std::string_view activity, int limit) {
  auto q = db.prepare(std::string(kColumns) + "WHERE activity = ? AND drawn = 1 ORDER BY id DESC LIMIT ?");
  q.bind(1, activity).bind(2, limit);
  std::vector<Period> out;
  while (q.step()) out.push_back(rowToPeriod(q));
  return out;
}

// With the counter at 12 and entries in drawn periods 11, 13 and 15, the answer is 15. A table
// name cannot be a bound parameter, so entries is joined into the SQL text and must name a table
// with period_id and player_id columns.
std::int64_t ActivityPeriods::unsettled(PlayerTransaction& tx, std::string_view activity, std::string_view entries,
                                        std::string_view settledCounter) {
  return tx.sql()
      .prepare("SELECT MAX(p.id) FROM periods p WHERE p.activity = ? AND p.drawn = 1 AND p.id > ? AND EXISTS "
               "(SELECT 1 FROM " +
               std::string(entries) + " e WHERE e.period_id = p.id AND e.player_id = ?)")
      .bind(1, activity)
      .bind(2, tx.counter(settledCounter, "all"))
      .bind(3, tx.player().id)
      .scalar();
}

}  // namespace cash
