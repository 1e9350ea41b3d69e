/*
 * Runs a numbered lottery in periods: take hands out consecutive numbers, and draw picks the
 * winning one from two clock times and pays its holder. A filled period is drawn by the next call
 * of current once its end time has come, which then opens the following period; close does the
 * same early.
 */
#include "server/LotteryBook.h"

#include <string>

#include "server/PlayerTransaction.h"
#include "server/SecureRandom.h"
#include "server/SqlConnection.h"

namespace cash {

// Keeps three middle digits of the product, 0 to 999: 101523 * 143007 = 14518499661, / 1000 =
// 14518499, % 1000 = 499.
std::int64_t LotteryBook::winningNumber(std::int64_t firstHhmmss, std::int64_t endHhmmss) {
  return firstHhmmss * endHhmmss / 1000 % 1000;
}

Period LotteryBook::current(SqlConnection& db, std::int64_t now, const ActivityPeriods::Payee& payee) const {
  auto p = ActivityPeriods::latest(db, kActivity);
  if (!p) return ActivityPeriods::open(db, kActivity, 1, now, 0);
  if (!p->drawn && !(p->filledAt > 0 && p->endAt <= now)) return *p;
  if (!p->drawn) draw(db, *p, payee);
  return ActivityPeriods::open(db, kActivity, p->id + 1, now, 0);
}

bool LotteryBook::close(SqlConnection& db, std::int64_t now, const ActivityPeriods::Payee& payee) const {
  auto p = ActivityPeriods::latest(db, kActivity);
  // A period with no numbers taken has no first time to draw from, so it stays open.
  if (!p || p->drawn || p->taken == 0) return false;
  if (p->filledAt == 0) p->filledAt = now;
  p->endAt = now;
  draw(db, *p, payee);
  ActivityPeriods::open(db, kActivity, p->id + 1, now, 0);
  return true;
}

std::int64_t LotteryBook::take(SqlConnection& db, Period& p, std::int64_t playerId, std::int64_t count,
                               std::int64_t now) const {
  // Numbers start at 0 and a run stores count - 1: five numbers after 20 taken are stored as 20
  // and 4, covering 20 to 24, the range draw compares.
  const std::int64_t first = p.taken;
  db.prepare("INSERT INTO catch_runs (period_id, number, count, player_id, created_at) VALUES (?, ?, ?, ?, ?)")
      .bind(1, p.id)
      .bind(2, first)
      .bind(3, count - 1)
      .bind(4, playerId)
      .bind(5, now)
      .run();
  if (p.taken == 0) p.firstAt = now;
  p.taken += count;
  if (full(p)) {
    p.filledAt = now;
    // The random delay moves endAt, which feeds the winning number; the 1 keeps the end after now.
    p.endAt = now + 1 + static_cast<std::int64_t>(SecureRandom::below(static_cast<std::uint64_t>(c_.drawDelaySeconds)));
  }
  ActivityPeriods::save(db, p);
  return first;
}

void LotteryBook::draw(SqlConnection& db, Period& p, const ActivityPeriods::Payee& payee) const {
  p.drawn = true;
  p.number = winningNumber(calendar_.hhmmss(p.firstAt), calendar_.hhmmss(p.endAt));
  auto q = db.prepare("SELECT player_id FROM catch_runs WHERE period_id = ? AND number <= ? AND number + count >= ?");
  q.bind(1, p.id).bind(2, p.number).bind(3, p.number);
  // When no run covers the number, as when a period closed early with 40 taken draws 499, winnerId
  // is 0 and nothing is paid.
  p.winnerId = q.step() ? q.integer(0) : 0;
  if (p.winnerId != 0) {
    p.winnerCount = db.prepare("SELECT COALESCE(SUM(count + 1), 0) FROM catch_runs WHERE period_id = ? AND player_id = ?")
                        .bind(1, p.id)
                        .bind(2, p.winnerId)
                        .scalar();
    p.prize = c_.prize;
    if (p.prize > 0) payee(p.winnerId).changeScore(p.prize, "lottery", "lottery:" + std::to_string(p.id));
  }
  ActivityPeriods::save(db, p);
}

}  // namespace cash
