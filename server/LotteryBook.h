#pragma once
#include <cstdint>

#include "server/ActivityConfig.h"
#include "server/ActivityPeriods.h"
#include "server/ServerCalendar.h"

namespace cash {

// The treasure lottery's periods: numbers 0..numbers-1 are handed out in runs, one ticket each; once all
// are taken the draw time is set at a random moment up to drawDelaySeconds later (secure random source),
// so nobody can time the last exchange. At that time the winning number is the one the game shows:
// the middle three digits of HHMMSS(first exchange) x HHMMSS(draw time), and its holder is paid.
class LotteryBook {
 public:
  static constexpr const char* kActivity = "catch";

  LotteryBook(const LotteryConfig& config, const ServerCalendar& calendar) : c_(config), calendar_(calendar) {}
  // The period numbers are taken from, after drawing one whose draw time has come.
  Period current(SqlConnection& db, std::int64_t now, const ActivityPeriods::Payee& payee) const;
  // Ends the period now, with the numbers taken so far, and draws it; false when there is nothing to close.
  bool close(SqlConnection& db, std::int64_t now, const ActivityPeriods::Payee& payee) const;
  // Takes count numbers for a player as one run; its first number.
  std::int64_t take(SqlConnection& db, Period& p, std::int64_t playerId, std::int64_t count, std::int64_t now) const;
  static std::int64_t winningNumber(std::int64_t firstHhmmss, std::int64_t endHhmmss);
  bool full(const Period& p) const { return p.taken >= c_.numbers; }

 private:
  void draw(SqlConnection& db, Period& p, const ActivityPeriods::Payee& payee) const;

  const LotteryConfig& c_;
  const ServerCalendar& calendar_;
};

}  // namespace cash
