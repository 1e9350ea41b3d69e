#pragma once
#include <cstdint>
#include <vector>

namespace cash {

class SqlConnection;

struct TaskEventRecord {
  std::int64_t id = 0;
  int targetType = 0;
  int targetId = 0;
  std::int64_t targetExtra = 0;
  std::int64_t finishCount = 0;
  bool counted = false;    // false: answered but not counted (a move too fast, a video over the day's limit)
  std::int64_t msgId = 0;  // the player's msgId after the event
  std::int64_t createdAt = 0;
};

// One row per task event a player's client reported, written in the event's own transaction, so the
// operator can see every move and win a client was answered for, whether it paid or not.
class TaskEventLog {
 public:
  static void record(SqlConnection& db, std::int64_t playerId, const TaskEventRecord& event);
  // The player's newest events, oldest first.
  static std::vector<TaskEventRecord> recent(SqlConnection& db, std::int64_t playerId, int limit);
};

}  // namespace cash
