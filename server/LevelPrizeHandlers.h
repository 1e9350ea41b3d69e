#pragma once
#include <nlohmann/json.hpp>

#include "server/CashRouter.h"

namespace cash {

// Point prizes tied to game levels: claimable once the player has reached the level, each once.
class LevelPrizeHandlers {
 public:
  static constexpr int kLocked = 0;
  static constexpr int kClaimable = 1;
  static constexpr int kClaimed = 2;

  explicit LevelPrizeHandlers(CashServices& services) : s_(services) {}
  void addTo(CashRouter& router);

 private:
  using Json = nlohmann::ordered_json;
  Json prizeData(const CashRequest& r);
  Json claim(const CashRequest& r);
  Json prizeList(PlayerTransaction& tx, int type) const;
  static std::string claimKey(const LevelPrize& p);

  CashServices& s_;
};

}  // namespace cash
