#pragma once
#include <nlohmann/json.hpp>

#include "server/CashRouter.h"

namespace cash {

// The dividend scheme: the day's progress toward a point, points, fragments and their compound, the
// share of the platform's gains per point, and its withdrawal.
class BonusHandlers {
 public:
  static constexpr int kPieceKinds = 5;

  explicit BonusHandlers(CashServices& services) : s_(services) {}
  void addTo(CashRouter& router);

 private:
  using Json = nlohmann::ordered_json;
  struct Dividend;
  Json bonusData(const CashRequest& r);
  Json claimPoint(const CashRequest& r);
  Json claimDaily(const CashRequest& r);
  Json createPiece(const CashRequest& r);
  Json redeemBonus(const CashRequest& r);
  Dividend read(PlayerTransaction& tx, const std::string& day) const;
  static Json toJson(const Dividend& d);
  void gainPoint(PlayerTransaction& tx, const std::string& day, const std::string& reference) const;

  CashServices& s_;
};

}  // namespace cash
