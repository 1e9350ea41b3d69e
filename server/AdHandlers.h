/*
 * Declares handlers whose router callbacks keep a pointer to the object, so it must outlive the
 * router.
 */
#pragma once
#include <nlohmann/json.hpp>

#include "server/CashRouter.h"

namespace cash {

// Advertisement limits, watched-video reports and the video buff.
class AdHandlers {
 public:
  // Values of the action field in watchVideo's reply; kActionTip comes with a tip text.
  static constexpr int kActionNone = 0;
  static constexpr int kActionTip = 3;

  explicit AdHandlers(CashServices& services) : s_(services) {}
  void addTo(CashRouter& router);

 private:
  using Json = nlohmann::ordered_json;
  Json limitedConditions(const CashRequest& r);
  Json watchVideo(const CashRequest& r);
  Json videoBuff(const CashRequest& r);

  CashServices& s_;
};

}  // namespace cash
