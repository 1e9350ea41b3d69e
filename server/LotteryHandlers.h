#pragma once
#include <nlohmann/json.hpp>

#include "server/CashRouter.h"
#include "server/LotteryBook.h"

namespace cash {

// The treasure lottery: tickets for runs of numbers, a draw once a period is full, and each player shown
// the result of a period it held numbers in once (settleprecatch).
class LotteryHandlers {
 public:
  // retCode of a refused exchange, shown to the player with its retMsg
  static constexpr int kFull = -1;
  static constexpr int kShareFull = -2;
  static constexpr int kNoTickets = -3;
  static constexpr int kClosed = -4;

  explicit LotteryHandlers(CashServices& services);
  void addTo(CashRouter& router);

 private:
  using Json = nlohmann::ordered_json;
  Json catchData(const CashRequest& r);
  Json exchange(const CashRequest& r);
  Json settle(const CashRequest& r);
  Json preCatch(const CashRequest& r);
  Json winningRecord(const CashRequest& r);
  Json periodFields(PlayerTransaction& tx, const Period& p) const;
  Json drawnFields(SqlConnection& db, const Period& p) const;
  static Json runsOf(SqlConnection& db, std::int64_t periodId, std::int64_t playerId);
  static std::int64_t unsettled(PlayerTransaction& tx);
  Period current(PlayerTransaction& tx, std::int64_t now) const;

  CashServices& s_;
  LotteryBook book_;
};

}  // namespace cash
