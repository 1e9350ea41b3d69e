#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/ActivityConfig.h"

namespace cash {

class PlayerTransaction;
class SqlConnection;

struct Withdrawal {
  std::int64_t id = 0;
  std::int64_t playerId = 0;
  std::string kind;  // "redeem" (points), "bonus" (dividend money), "scratch" (scratch money)
  int itemType = 0;
  std::string currency;
  std::int64_t cost = 0;    // taken from the balance
  std::int64_t amount = 0;  // to pay, 1/10000 yuan
  std::string unionId;      // the identity bound on the server when it was asked for
  std::string openId;
  std::string status;  // "pending", "approved", "rejected", "failed"
  std::string payoutReference;
  std::string reason;
  std::int64_t createdAt = 0;
  std::int64_t decidedAt = 0;
  std::string day;
};

// Withdrawals: a request takes its cost from the balance at once into a pending withdrawal for the
// identity bound to the player on the server; an operator approves it (paid outside, with a payout
// reference) or rejects it, which books the cost back. One pending withdrawal per player, caps per
// player and day and for everyone per day; every step goes to the audit trail.
class WithdrawalBook {
 public:
  enum class Outcome { Requested, NotBound, NotEnough, Pending, PlayerCap, DailyCap };
  static constexpr const char* kPending = "pending";

  struct Request {
    std::string kind;
    int itemType = 0;
    std::string currency;  // "score" or one of Currency
    std::int64_t cost = 0;
    std::int64_t amount = 0;
  };

  static Outcome request(PlayerTransaction& tx, const Request& r, const WithdrawalConfig& caps, std::string_view day);
  static std::string describe(Outcome outcome);
  // Operator decisions; an empty text when done, else why not.
  static std::string approve(SqlConnection& db, std::int64_t id, std::string_view payoutReference, std::int64_t now);
  static std::string reject(SqlConnection& db, std::int64_t id, std::string_view reason, std::int64_t now);
  // Newest first; kinds empty for every kind, playerId 0 for every player; pending ones first when asked.
  static std::vector<Withdrawal> list(SqlConnection& db, std::int64_t playerId, const std::vector<std::string>& kinds,
                                      bool pendingFirst, int limit);
};

}  // namespace cash
