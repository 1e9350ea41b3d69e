#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cash {

class PlayerTransaction;
class SqlConnection;

struct Period {
  std::string activity;
  std::int64_t id = 0;
  std::int64_t beginAt = 0;
  std::int64_t endAt = 0;    // the quiz's end; the lottery's draw time once it is full (0 before)
  std::int64_t firstAt = 0;  // the lottery's first exchange
  std::int64_t filledAt = 0;
  std::int64_t taken = 0;  // lottery numbers handed out
  bool drawn = false;
  std::int64_t number = -1;  // the winning number; -1 before the draw or without entries
  std::int64_t winnerId = 0;
  std::int64_t winnerCount = 0;  // the winner's guesses or numbers in the period
  std::int64_t prize = 0;        // paid to the winner at the draw
};

// The quiz's and the lottery's periods: one row each, drawn once (the draw is recorded in the row).
class ActivityPeriods {
 public:
  // Who is paid: inside a player's request the requester's own transaction, so its view stays right.
  using Payee = std::function<PlayerTransaction&(std::int64_t playerId)>;

  static std::optional<Period> latest(SqlConnection& db, std::string_view activity);
  static std::optional<Period> find(SqlConnection& db, std::string_view activity, std::int64_t id);
  static Period open(SqlConnection& db, std::string_view activity, std::int64_t id, std::int64_t beginAt,
                     std::int64_t endAt);
  static void save(SqlConnection& db, const Period& p);
  static std::vector<Period> drawn(SqlConnection& db, std::string_view activity, int limit);
  // The newest drawn period the player has an entry in (a row of the entries table) and has not been shown,
  // past the period id kept in the settled counter; 0 when none.
  static std::int64_t unsettled(PlayerTransaction& tx, std::string_view activity, std::string_view entries,
                                std::string_view settledCounter);
};

}  // namespace cash
