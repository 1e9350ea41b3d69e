#pragma once
#include <cstdint>
#include <string_view>

#include "server/ActivityConfig.h"

namespace cash {

class PlayerTransaction;

// A share of the task prizes a player earns accrues to whoever invited it, and a smaller share to
// that player's inviter, in the same transaction as the prize. Accrued points wait in the "commission"
// balance until claimed.
class Commissions {
 public:
  static constexpr int kSon = 1;
  static constexpr int kGrandson = 2;
  static void accrue(PlayerTransaction& tx, std::int64_t earned, const InviteConfig& invite, std::string_view day);
};

}  // namespace cash
