/*
 * Appends audit rows and lists them newest first. It neither opens nor commits a transaction, so a
 * record shares the fate of whatever the caller has running on that connection.
 */
#include "server/Audit.h"

#include "server/SqlConnection.h"

namespace cash {

void Audit::record(SqlConnection& db, std::int64_t at, std::string_view actor, std::string_view action,
                   std::int64_t playerId, std::string_view subject, std::string_view detail) {
  db.prepare("INSERT INTO audit (at, actor, action, player_id, subject, detail) VALUES (?, ?, ?, ?, ?, ?)")
      .bind(1, at)
      .bind(2, actor)
      .bind(3, action)
      .bind(4, playerId)
      .bind(5, subject)
      .bind(6, detail)
      .run();
}

std::vector<AuditEntry> Audit::recent(SqlConnection& db, int limit) {
  auto q = db.prepare("SELECT id, at, actor, action, player_id, subject, detail FROM audit ORDER BY id DESC LIMIT ?");
  q.bind(1, limit);
  std::vector<AuditEntry> out;
  while (q.step()) out.push_back({q.integer(0), q.integer(1), q.text(2), q.text(3), q.integer(4), q.text(5), q.text(6)});
  return out;
}

}  // namespace cash
