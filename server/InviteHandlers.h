#pragma once
#include <nlohmann/json.hpp>

#include "server/CashRouter.h"

namespace cash {

// Invite codes, binding a parent, and the commissions the children earn the parent.
class InviteHandlers {
 public:
  explicit InviteHandlers(CashServices& services) : s_(services) {}
  void addTo(CashRouter& router);

 private:
  using Json = nlohmann::ordered_json;
  Json inviteData(const CashRequest& r);
  Json commissionRecord(const CashRequest& r);
  Json claimCommission(const CashRequest& r);
  Json bindInviteCode(const CashRequest& r);

  CashServices& s_;
};

}  // namespace cash
