#pragma once
#include <nlohmann/json.hpp>
#include <string_view>

#include "server/CashRouter.h"

namespace cash {

// Start-up and staying connected: server list, ban query, version query, login, heartbeat.
class SessionHandlers {
 public:
  explicit SessionHandlers(CashServices& services) : s_(services) {}
  void addTo(CashRouter& router);

  // Dotted version texts compared part by part as numbers ("1.10" is after "1.9").
  static bool isOlder(std::string_view version, std::string_view latest);

 private:
  using Json = nlohmann::ordered_json;
  Json serverList(const CashRequest& r);
  Json banQuery(const CashRequest& r);
  Json versionQuery(const CashRequest& r);
  Json login(const CashRequest& r);
  Json heartbeat(const CashRequest& r);
  Json loginReply(const PlayerRecord& player, bool firstLogin, const std::string& sid, bool promptUpdate,
                  std::int64_t now);

  CashServices& s_;
};

}  // namespace cash
