/*
 * Keeps each session as a row found by its sid. A login writes the row, touch() reads it on later
 * requests and extends it when due, and the two setters record what the session has already done.
 */
#include "server/DatabaseSessions.h"

#include "server/CashStore.h"

namespace cash {

std::string DatabaseSessions::open(std::int64_t playerId, std::string_view deviceId, std::int64_t now) {
  const std::string sid = SessionRegistry::randomSid();
  store_.withDatabase(now, [&](SqlConnection& db) {
    // A new login replaces the device's session; long-expired ones go with it.
    db.prepare("DELETE FROM sessions WHERE device_id = ? OR expires_at < ?").bind(1, deviceId).bind(2, now - 86400).run();
    db.prepare("INSERT INTO sessions (sid, player_id, device_id, expires_at) VALUES (?, ?, ?, ?)")
        .bind(1, sid)
        .bind(2, playerId)
        .bind(3, deviceId)
        .bind(4, now + ttl_)
        .run();
  });
  return sid;
}

std::optional<Session> DatabaseSessions::touch(std::string_view sid, std::string_view deviceId, std::int64_t now) {
  std::optional<Session> out;
  store_.read([&](SqlConnection& db) {
    auto q = db.prepare(
        "SELECT sid, player_id, device_id, expires_at, notices_fetched, task_day FROM sessions WHERE sid = ?");
    q.bind(1, sid);
    if (q.step()) out = Session{q.text(0), q.integer(1), q.text(2), q.integer(3), q.integer(4) != 0, q.text(5)};
  });
  // A sid is worth nothing on another device: nobody acts as another player by copying it.
  if (!out || out->expiresAt <= now || out->deviceId != deviceId) return std::nullopt;
  // With a ttl of 3600, a session renewed at 1000 expires at 4600. At 1060 exactly 3540 seconds
  // are left and nothing is written; at 1061 it is 3539, and the expiry moves to 4661.
  if (out->expiresAt - now < ttl_ - 60) {
    out->expiresAt = now + ttl_;
    store_.withDatabase(now, [&](SqlConnection& db) {
      db.prepare("UPDATE sessions SET expires_at = ? WHERE sid = ?").bind(1, out->expiresAt).bind(2, sid).run();
    });
  }
  return out;
}

void DatabaseSessions::markNoticesFetched(std::string_view sid) {
  // The statement uses no time, so 0 is passed for now.
  store_.withDatabase(0, [&](SqlConnection& db) {
    db.prepare("UPDATE sessions SET notices_fetched = 1 WHERE sid = ?").bind(1, sid).run();
  });
}

void DatabaseSessions::setTaskDay(std::string_view sid, std::string_view day) {
  store_.withDatabase(0, [&](SqlConnection& db) {
    // The last condition leaves the row untouched when the day is already stored.
    db.prepare("UPDATE sessions SET task_day = ? WHERE sid = ? AND task_day <> ?").bind(1, day).bind(2, sid).bind(3, day).run();
  });
}

}  // namespace cash
