#pragma once
#include <cstdint>

#include "server/ActivityConfig.h"
#include "server/ActivityPeriods.h"
#include "server/ServerCalendar.h"

namespace cash {

// The number quiz's periods on the server's clock: each ends at the next multiple of periodSeconds of
// the server day (a period closed early by the operator ends then), is drawn once after its end, and the
// next one opens. The draw picks one guess of the period with the secure random source: its number wins,
// and its player is paid the prize (the base prize plus a share of the points spent on guesses).
class QuizBook {
 public:
  static constexpr const char* kActivity = "quiz";

  QuizBook(const QuizConfig& config, const ServerCalendar& calendar) : c_(config), calendar_(calendar) {}
  // The running period, after drawing one that has ended.
  Period current(SqlConnection& db, std::int64_t now, const ActivityPeriods::Payee& payee) const;
  // Ends the running period now and draws it; false when none runs.
  bool close(SqlConnection& db, std::int64_t now, const ActivityPeriods::Payee& payee) const;
  std::int64_t prizeOf(SqlConnection& db, const Period& p) const;
  std::int64_t guesses(SqlConnection& db, std::int64_t periodId) const;

 private:
  void draw(SqlConnection& db, Period& p, const ActivityPeriods::Payee& payee) const;

  const QuizConfig& c_;
  const ServerCalendar& calendar_;
};

}  // namespace cash
