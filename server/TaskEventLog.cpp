/*
 * Writes reported task events as rows and reads back a player's latest ones, on whatever
 * connection the caller passes, so a row commits or rolls back with the caller's transaction.
 */
#include "server/TaskEventLog.h"

#include <algorithm>

#include "server/SqlConnection.h"

namespace cash {

// The record's id is not written; the database assigns it.
void TaskEventLog::record(SqlConnection& db, std::int64_t playerId, const TaskEventRecord& e) {
  db.prepare(
        "INSERT INTO task_events (player_id, target_type, target_id, target_extra, finish_count, counted, msg_id, "
        "created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
      .bind(1, playerId)
      .bind(2, e.targetType)
      .bind(3, e.targetId)
      .bind(4, e.targetExtra)
      .bind(5, e.finishCount)
      .bind(6, e.counted ? 1 : 0)
      .bind(7, e.msgId)
      .bind(8, e.createdAt)
      .run();
}

// Sorting by descending id lets LIMIT keep the newest rows, and the reversal restores time order:
// from ids 5 to 9 with limit 3 it reads 9, 8, 7 and returns 7, 8, 9.
std::vector<TaskEventRecord> TaskEventLog::recent(SqlConnection& db, std::int64_t playerId, int limit) {
  auto q = db.prepare(
      "SELECT id, target_type, target_id, target_extra, finish_count, counted, msg_id, created_at FROM task_events "
      "WHERE player_id = ? ORDER BY id DESC LIMIT ?");
  q.bind(1, playerId).bind(2, limit);
  std::vector<TaskEventRecord> out;
  while (q.step()) {
    out.push_back({q.integer(0), static_cast<int>(q.integer(1)), static_cast<int>(q.integer(2)), q.integer(3),
                   q.integer(4), q.integer(5) != 0, q.integer(6), q.integer(7)});
  }
  std::reverse(out.begin(), out.end());
  return out;
}

}  // namespace cash
