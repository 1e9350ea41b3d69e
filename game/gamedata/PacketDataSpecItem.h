#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/gamedata/PacketDataSpecItemData.h"

namespace game {

// The in-level item shop table: {"shop_ingame": [...]}.
class PacketDataSpecItem {
 public:
  std::optional<std::vector<PacketDataSpecItemData>> shop_ingame;

  static PacketDataSpecItem FromJson(const nlohmann::json& record);
  nlohmann::ordered_json ToJson() const;
  // The "SpecItem" text. False with a message when it is not a JSON object.
  static bool Parse(const std::string& text, PacketDataSpecItem& out, std::string& error);
};

}  // namespace game
