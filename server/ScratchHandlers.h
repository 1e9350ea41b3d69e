#pragma once
#include <nlohmann/json.hpp>

#include "server/CashRouter.h"

namespace cash {

// Scratch cards: the day runs in sections, each with a stock of cards per kind. A player gets one card per
// section and day (asked again, the same card), paid once; a doubled claim, which follows an advertisement
// the server cannot see, is allowed a few times a day.
class ScratchHandlers {
 public:
  static constexpr int kLocked = 0;
  static constexpr int kRunning = 1;
  static constexpr int kOver = 2;

  explicit ScratchHandlers(CashServices& services) : s_(services) {}
  void addTo(CashRouter& router);

 private:
  using Json = nlohmann::ordered_json;
  Json scratchData(const CashRequest& r);
  Json scratchCard(const CashRequest& r);
  Json claim(const CashRequest& r);
  Json redeem(const CashRequest& r);
  Json redeemRecord(const CashRequest& r);
  Json sections(SqlConnection& db, std::int64_t now) const;
  int status(const ScratchSection& s, std::int64_t now) const;
  static std::string stockName(int scratchId, int type);

  CashServices& s_;
};

}  // namespace cash
