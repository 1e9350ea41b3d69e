#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cash {

class SqlConnection;

struct PlayerRecord {
  std::int64_t id = 0;
  std::string deviceId;
  std::string appId;
  std::int64_t score = 0;  // points; 10000 points are one yuan
  std::int64_t msgId = 0;  // rises at every score change
  std::int64_t initScore = 0;
  std::int64_t redeemCount = 0;
  std::int64_t tickets = 0;
  int level = 0;
  std::string unionId;  // the bound identity withdrawals are paid to; "" until bound
  std::string openId;
  std::string nickname;
  std::string headImgUrl;
  std::int64_t createdAt = 0;
  std::string inviteCode;
  std::int64_t parentId = 0;  // the player whose invite code this one bound; 0 for none
};

// A task's progress in its current period ("yyyy-MM-dd" for daily tasks).
struct TaskProgress {
  int taskId = 0;
  std::string period;
  int finishCount = 0;
  int targetFinishCount = 0;
};

class InsufficientScore : public std::runtime_error {
 public:
  InsufficientScore() : std::runtime_error("the balance would go below zero") {}
};

// The balances a player holds besides the score; each is a whole number with ledger rows of its own.
struct Currency {
  static constexpr std::string_view kTicket = "ticket";          // lottery tickets
  static constexpr std::string_view kScratch = "scratch";        // scratch money, 1/10000 yuan
  static constexpr std::string_view kBonus = "bonus";            // dividend money, 1/10000 yuan
  static constexpr std::string_view kPoint = "point";            // dividend points
  static constexpr std::string_view kCommission = "commission";  // accrued, not yet claimed, points
  static std::string piece(int type) { return "piece" + std::to_string(type); }
};

// One player's view inside one store transaction.
class PlayerTransaction {
 public:
  virtual ~PlayerTransaction() = default;
  virtual const PlayerRecord& player() const = 0;
  virtual std::int64_t now() const = 0;
  // Adds delta to the balance and appends its ledger row under the next msgId. A reference already booked
  // for this player books nothing and answers false, so one payout can never be made twice.
  // Throws InsufficientScore when the balance would go below zero.
  virtual bool changeScore(std::int64_t delta, std::string_view reason, std::string_view reference) = 0;
  // The same for another balance (Currency); its rows carry the current msgId, which does not rise.
  virtual bool changeBalance(std::string_view currency, std::int64_t delta, std::string_view reason,
                             std::string_view reference) = 0;
  virtual std::int64_t balance(std::string_view currency) = 0;
  virtual std::vector<TaskProgress> taskProgress() = 0;
  virtual void saveTaskProgress(const TaskProgress& progress) = 0;
  // Named whole-number counters per period (daily watch counts and the like); 0 when never set.
  virtual std::int64_t counter(std::string_view name, std::string_view period) = 0;
  virtual void setCounter(std::string_view name, std::string_view period, std::int64_t value) = 0;
  // Adds delta in one statement, for counters nothing is decided on in the same change.
  virtual void addToCounter(std::string_view name, std::string_view period, std::int64_t delta) = 0;
  // Keeps the highest level the player has reported.
  virtual void raiseLevel(int level) = 0;
  virtual void setIdentity(std::string_view unionId, std::string_view openId, std::string_view nickname,
                           std::string_view headImgUrl) = 0;
  virtual void setParent(std::int64_t parentId) = 0;
  virtual void addRedeemCount(std::int64_t delta) = 0;
  // Another player inside this same transaction (a parent's commission, a draw's winner); this one for its own id.
  virtual PlayerTransaction& other(std::int64_t playerId) = 0;
  // The transaction's connection, for the rules that keep tables of their own.
  virtual SqlConnection& sql() = 0;
};

}  // namespace cash
