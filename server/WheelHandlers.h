#pragma once
#include <nlohmann/json.hpp>

#include "server/CashRouter.h"

namespace cash {

// The lucky wheel: six weighted prizes, a daily limit, and a check value that changes with each spin,
// so a repeated spin request pays once.
class WheelHandlers {
 public:
  explicit WheelHandlers(CashServices& services) : s_(services) {}
  void addTo(CashRouter& router);
  // The check value of the spin after rotateCount spins; the client computes the same with the shared key.
  static int seccode(std::int64_t rotateCount, int key);

 private:
  using Json = nlohmann::ordered_json;
  Json wheelData(const CashRequest& r);
  Json rotate(const CashRequest& r);

  CashServices& s_;
};

}  // namespace cash
