/*
 * Serves the notice list through a route that captures this object, which must therefore outlive
 * the router's use of it.
 */
#pragma once
#include <nlohmann/json.hpp>

#include "server/CashRouter.h"

namespace cash {

// The marquee announcements.
class NoticeHandlers {
 public:
  explicit NoticeHandlers(CashServices& services) : s_(services) {}
  void addTo(CashRouter& router);

 private:
  nlohmann::ordered_json noticeList(const CashRequest& r);
  CashServices& s_;
};

}  // namespace cash
