#pragma once
#include <nlohmann/json.hpp>

#include "server/CashRouter.h"

namespace cash {

struct Withdrawal;

// Withdrawals of points and their records, the WeChat identity check and binding, the score rebirth.
class AccountHandlers {
 public:
  static constexpr int kRedeemOk = 0;
  static constexpr int kRedeemWrongType = -1;
  static constexpr int kRedeemNotEnough = -2;
  static constexpr int kRedeemNotBound = -3;
  static constexpr int kRedeemFailed = -4;
  // resultCode of a withdrawal record
  static constexpr int kRecordPaid = 0;
  static constexpr int kRecordPending = 1;
  static constexpr int kRecordRefunded = 2;

  explicit AccountHandlers(CashServices& services) : s_(services) {}
  void addTo(CashRouter& router);
  static int resultCode(const Withdrawal& w);
  // The records of some kinds of withdrawal, amounts as the client reads them (yuan, or whole yuan).
  static nlohmann::ordered_json records(CashServices& s, std::int64_t playerId, const std::vector<std::string>& kinds,
                                        bool wholeYuan);

 private:
  using Json = nlohmann::ordered_json;
  Json redeem(const CashRequest& r);
  Json redeemRecord(const CashRequest& r);
  Json queryAuthentication(const CashRequest& r);
  Json bindWeixin(const CashRequest& r);
  Json rebornScore(const CashRequest& r);

  CashServices& s_;
};

}  // namespace cash
