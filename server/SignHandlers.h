#pragma once
#include <nlohmann/json.hpp>

#include "server/CashRouter.h"

namespace cash {

// The timed sign-in (slots of the day, each signed once; a lapsed one re-signed after an advertisement the
// server cannot see, a few times a day) and the cash sign-in, counted once a day toward a withdrawal.
class SignHandlers {
 public:
  static constexpr int kLocked = 0;
  static constexpr int kOpen = 1;
  static constexpr int kLapsed = 2;
  static constexpr int kSigned = 3;
  static constexpr int kReSigned = 4;
  static constexpr int kRoutine = 0;
  static constexpr int kReSign = 1;

  explicit SignHandlers(CashServices& services) : s_(services) {}
  void addTo(CashRouter& router);

 private:
  using Json = nlohmann::ordered_json;
  Json signData(const CashRequest& r);
  Json sign(const CashRequest& r);
  Json cashSignData(const CashRequest& r);
  Json cashSign(const CashRequest& r);
  Json signList(PlayerTransaction& tx, std::int64_t now) const;
  int status(PlayerTransaction& tx, const SignSlot& slot, std::int64_t now) const;
  Json cashSignReply(PlayerTransaction& tx, const std::string& day) const;

  CashServices& s_;
};

}  // namespace cash
