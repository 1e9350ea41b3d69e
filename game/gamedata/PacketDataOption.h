#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game {

// One key-value setting of the options table.
class PacketDataOption {
 public:
  std::string option_id;
  std::string option_value;

  static PacketDataOption FromJson(const nlohmann::json& record);
  nlohmann::ordered_json ToJson() const { return {{"option_id", option_id}, {"option_value", option_value}}; }
  // The "Option" text: a JSON array of settings.
  static bool ParseTable(const std::string& text, std::vector<PacketDataOption>& out, std::string& error);

  bool operator==(const PacketDataOption&) const = default;
};

}  // namespace game
