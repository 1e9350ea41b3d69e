#pragma once
#include <nlohmann/json.hpp>

#include "server/CashRouter.h"
#include "server/QuizBook.h"

namespace cash {

// The number quiz: guesses cost points, each period is drawn once on the server, and each player is
// shown the result of a period it took part in once (settlepreguess).
class QuizHandlers {
 public:
  static constexpr int kMaxNumber = 9999;

  explicit QuizHandlers(CashServices& services);
  void addTo(CashRouter& router);

 private:
  using Json = nlohmann::ordered_json;
  Json guessData(const CashRequest& r);
  Json submit(const CashRequest& r);
  Json winningRecord(const CashRequest& r);
  Json settle(const CashRequest& r);
  Json periodFields(PlayerTransaction& tx, const Period& p) const;
  // The newest drawn period this player guessed in and has not been shown; 0 when none.
  static std::int64_t unsettled(PlayerTransaction& tx);

  CashServices& s_;
  QuizBook book_;
};

}  // namespace cash
