/*
 * Applies changes to one player's rows with SQL on the writer's connection, while keeping an
 * in-memory copy of the player in step. Later calls in the same transaction thus see the new
 * score, message number and level without reading the row again. Scores move only together with a
 * ledger row, and that row's reference makes a repeated change harmless.
 */
#include "server/SqlitePlayerTransaction.h"

#include "server/SqliteDatabase.h"

namespace cash {

// Returns false and writes nothing when the player's ledger already holds the reference. With
// score 100 and msgId 7, a delta of -30 stores score 70 and msgId 8 and a ledger row with balance
// 70; a delta of -101 throws before any write.
bool SqlitePlayerTransaction::changeScore(std::int64_t delta, std::string_view reason, std::string_view reference) {
  auto seen = db_.prepare("SELECT 1 FROM ledger WHERE player_id = ? AND reference = ?");
  if (seen.bind(1, player_.id).bind(2, reference).step()) return false;
  if (player_.score + delta < 0) throw InsufficientScore();
  const std::int64_t score = player_.score + delta;
  const std::int64_t msgId = player_.msgId + 1;
  db_.prepare("UPDATE players SET score = ?, msg_id = ? WHERE id = ?")
      .bind(1, score)
      .bind(2, msgId)
      .bind(3, player_.id)
      .run();
  db_.prepare(
         "INSERT INTO ledger (player_id, delta, balance, reason, reference, msg_id, created_at) "
         "VALUES (?, ?, ?, ?, ?, ?, ?)")
      .bind(1, player_.id)
      .bind(2, delta)
      .bind(3, score)
      .bind(4, reason)
      .bind(5, reference)
      .bind(6, msgId)
      .bind(7, now_)
      .run();
  // The copy changes only after both statements succeeded, so a throw from either leaves it at the
  // old values.
  player_.score = score;
  player_.msgId = msgId;
  return true;
}

std::vector<TaskProgress> SqlitePlayerTransaction::taskProgress() {
  auto q =
      db_.prepare("SELECT task_id, period, finish_count, target_finish_count FROM task_progress WHERE player_id = ?");
  q.bind(1, player_.id);
  std::vector<TaskProgress> out;
  while (q.step()) {
    out.push_back(
        {static_cast<int>(q.integer(0)), q.text(1), static_cast<int>(q.integer(2)), static_cast<int>(q.integer(3))});
  }
  return out;
}

// A task has one row per player, so saving a new period replaces the counts of the old one.
void SqlitePlayerTransaction::saveTaskProgress(const TaskProgress& p) {
  db_.prepare(
         "INSERT INTO task_progress (player_id, task_id, period, finish_count, target_finish_count) "
         "VALUES (?, ?, ?, ?, ?) ON CONFLICT (player_id, task_id) DO UPDATE SET "
         "period = excluded.period, finish_count = excluded.finish_count, "
         "target_finish_count = excluded.target_finish_count")
      .bind(1, player_.id)
      .bind(2, std::int64_t{p.taskId})
      .bind(3, p.period)
      .bind(4, std::int64_t{p.finishCount})
      .bind(5, std::int64_t{p.targetFinishCount})
      .run();
}

// A counter never written for this period reads as 0, which is how a new day starts afresh.
std::int64_t SqlitePlayerTransaction::counter(std::string_view name, std::string_view period) {
  auto q = db_.prepare("SELECT value FROM counters WHERE player_id = ? AND name = ? AND period = ?");
  q.bind(1, player_.id).bind(2, name).bind(3, period);
  return q.step() ? q.integer(0) : 0;
}

// Stores the value as given and does not add to it; a caller that counts reads the old value
// first.
void SqlitePlayerTransaction::setCounter(std::string_view name, std::string_view period, std::int64_t value) {
  db_.prepare(
         "INSERT INTO counters (player_id, name, period, value) VALUES (?, ?, ?, ?) "
         "ON CONFLICT (player_id, name, period) DO UPDATE SET value = excluded.value")
      .bind(1, player_.id)
      .bind(2, name)
      .bind(3, period)
      .bind(4, value)
      .run();
}

// The level only rises: an equal or lower one is ignored without a write.
void SqlitePlayerTransaction::raiseLevel(int level) {
  if (level <= player_.level) return;
  db_.prepare("UPDATE players SET level = ? WHERE id = ?").bind(1, std::int64_t{level}).bind(2, player_.id).run();
  player_.level = level;
}

}  // namespace cash
