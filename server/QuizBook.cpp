/*
 * Runs the quiz periods: guesses gather until the end time, then one is picked at random and its
 * player paid. No timer is involved: current() draws an ended period when next asked and opens its
 * successor, while close() draws ahead of time.
 */
#include "server/QuizBook.h"

#include <cmath>
#include <string>
#include <vector>

#include "server/PlayerTransaction.h"
#include "server/SecureRandom.h"
#include "server/SqlConnection.h"

namespace cash {

Period QuizBook::current(SqlConnection& db, std::int64_t now, const ActivityPeriods::Payee& payee) const {
  auto p = ActivityPeriods::latest(db, kActivity);
  // A period whose end equals now is already over.
  if (p && p->endAt > now) return *p;
  std::int64_t next = 1;
  if (p) {
    if (!p->drawn) draw(db, *p, payee);
    next = p->id + 1;
  }
  return ActivityPeriods::open(db, kActivity, next, now, calendar_.nextBoundary(now, c_.periodSeconds));
}

bool QuizBook::close(SqlConnection& db, std::int64_t now, const ActivityPeriods::Payee& payee) const {
  auto p = ActivityPeriods::latest(db, kActivity);
  if (!p || p->drawn) return false;
  // Brings the end forward, or current() would go on returning the drawn period until its planned
  // end.
  p->endAt = std::min(p->endAt, now);
  draw(db, *p, payee);
  return true;
}

std::int64_t QuizBook::guesses(SqlConnection& db, std::int64_t periodId) const {
  return db.prepare("SELECT COUNT(*) FROM guesses WHERE period_id = ?").bind(1, periodId).scalar();
}

std::int64_t QuizBook::prizeOf(SqlConnection& db, const Period& p) const {
  if (p.drawn) return p.prize;
  const double stakes = static_cast<double>(guesses(db, p.id) * c_.cost);
  // With a base of 1000, 7 guesses at cost 100 and a share of 0.5 the prize is 1000 + 350 = 1350.
  return c_.basePrize + static_cast<std::int64_t>(std::floor(stakes * c_.stakeShare));
}

void QuizBook::draw(SqlConnection& db, Period& p, const ActivityPeriods::Payee& payee) const {
  // Must come before drawn is set, since prizeOf returns the stored prize for a drawn period.
  p.prize = prizeOf(db, p);
  struct Guess {
    std::int64_t player, number;
  };
  std::vector<Guess> all;
  auto q = db.prepare("SELECT player_id, number FROM guesses WHERE period_id = ? ORDER BY created_at, player_id, number");
  q.bind(1, p.id);
  while (q.step()) all.push_back({q.integer(0), q.integer(1)});
  p.drawn = true;
  if (all.empty()) {
    p.prize = 0;
  } else {
    // The pick is among guesses, not players: 3 guesses out of 10 win with a chance of 3 in 10.
    const Guess won = all[SecureRandom::below(all.size())];
    p.number = won.number;
    p.winnerId = won.player;
    for (const auto& g : all) p.winnerCount += g.player == won.player ? 1 : 0;
    // The reference holds the period id, so a period's prize can't be booked twice for the same
    // player.
    if (p.prize > 0) payee(won.player).changeScore(p.prize, "quiz", "quiz:" + std::to_string(p.id));
  }
  ActivityPeriods::save(db, p);
}

}  // namespace cash
