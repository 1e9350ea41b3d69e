#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace game {

// One product of the in-level item shop; iid_seq is the server item index of its booster (7, 8, 17, 18).
class PacketDataSpecItemData {
 public:
  std::string description;
  int iid = 0;
  int iid_seq = 0;
  std::string item_name;
  int item_type = 0;
  int mark = 0;
  std::string message;
  int normal_cnt = 0;
  int normal_price = 0;
  int onsale = 0;
  int price_type = 0;
  int sale_cnt = 0;
  int sale_price = 0;
  int sale_rate = 0;
  int unlock_level = 0;
  int unlock_point = 0;
  int use = 0;

  static PacketDataSpecItemData FromJson(const nlohmann::json& record);
  nlohmann::ordered_json ToJson() const;

  bool operator==(const PacketDataSpecItemData&) const = default;
};

}  // namespace game
