#pragma once
#include <nlohmann/json.hpp>

namespace game {

// Whether the lists of a cash reply read whole, checked before any of the reply is applied.
class CashListCheck {
 public:
  static bool Tasks(const nlohmann::json& list);
  static bool RedPackets(const nlohmann::json& list);
  static bool Signs(const nlohmann::json& list);
  // The reply's optional task and withdrawal lists, when present.
  static bool OptionalLists(const nlohmann::json& reply);
};

}  // namespace game
