#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game {

// One game text by key.
class PacketDataLanguageData {
 public:
  std::string lang_key;
  std::string lang_value;

  static PacketDataLanguageData FromJson(const nlohmann::json& record);
  // A "Lang" + code text: a JSON array of texts.
  static bool ParseTable(const std::string& text, std::vector<PacketDataLanguageData>& out, std::string& error);
};

}  // namespace game
