#pragma once
#include <nlohmann/json.hpp>

#include "server/CashRouter.h"

namespace cash {

// Task events and the task list.
class TaskHandlers {
 public:
  static constexpr int kCounted = 100;  // counted task events
  static constexpr int kLevel = 101;    // the player's level advanced
  static constexpr int kLoginCode = 1000;
  static constexpr int kMoveCode = 2002;  // sent after every move, so rate-limited
  static constexpr int kVideoCode = 1003;  // one per rewarded video, so held to the day's video limit

  explicit TaskHandlers(CashServices& services) : s_(services) {}
  void addTo(CashRouter& router);
  // The codes a client may report; the others are raised by the server itself.
  static bool isClientEvent(std::int64_t targetType, std::int64_t targetId);

 private:
  using Json = nlohmann::ordered_json;
  Json event(const CashRequest& r);
  Json updateEvent(const CashRequest& r);
  Json taskReply(const CashRequest& r, bool count, int targetType, int targetId, std::int64_t extra,
                 std::int64_t finishCount, bool reported);
  bool takeVideo(PlayerTransaction& tx, const std::string& day) const;
  void earned(PlayerTransaction& tx, const std::vector<std::int64_t>& paid, const std::string& day) const;

  CashServices& s_;
};

}  // namespace cash
