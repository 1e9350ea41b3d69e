/*
 * Holds the name and version number of one data table and writes them as JSON with the keys in a
 * fixed order.
 */
#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace game {

// The version of one data table.
class PacketDataTableVersion {
 public:
  int seq = 0;
  std::string table_name;
  int table_version = 0;

  static PacketDataTableVersion FromJson(const nlohmann::json& record);
  nlohmann::ordered_json ToJson() const {
    return {{"seq", seq}, {"table_name", table_name}, {"table_version", table_version}};
  }

  bool operator==(const PacketDataTableVersion&) const = default;
};

}  // namespace game
