#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game {

// One product of the coin shop.
class PacketDataSpecCoin {
 public:
  int coin = 0;
  int lid = 0;
  int mark = 0;
  float price = 0;
  float rate = 0;
  int view = 0;
  int secret_sale_add = 0;
  int coin_shop_add = 0;

  static PacketDataSpecCoin FromJson(const nlohmann::json& record);
  nlohmann::ordered_json ToJson() const;
  // The "SpecCoin" text: a JSON array of products. False with a message for any other shape.
  static bool ParseTable(const std::string& text, std::vector<PacketDataSpecCoin>& out, std::string& error);

  bool operator==(const PacketDataSpecCoin&) const = default;
};

}  // namespace game
