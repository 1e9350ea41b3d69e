#pragma once
#include <nlohmann/json.hpp>

#include "server/CashRouter.h"

namespace cash {

// Rankings: 1 dividend points, 2 and 3 cards scratched yesterday and today, 100 the cash score.
class RankingHandlers {
 public:
  static constexpr int kPoints = 1;
  static constexpr int kScratchYesterday = 2;
  static constexpr int kScratchToday = 3;
  static constexpr int kScore = 100;
  static constexpr int kMaxRows = 100;  // one request's window

  explicit RankingHandlers(CashServices& services) : s_(services) {}
  void addTo(CashRouter& router);

 private:
  nlohmann::ordered_json ranking(const CashRequest& r);
  CashServices& s_;
};

}  // namespace cash
