#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

class MapData;

// The header record of one level in the level table.
class PacketGameLevelData {
 public:
  std::string ab_test = "a";
  int arrival_time = 0;
  std::string collect_data;
  int game_mode = 0;  // a GoalTarget
  int gid = 0;
  int map_count = 0;
  std::string map_mode;
  int move_count = 0;
  int res_level = 0;
  int res_star = 0;
  int star_point_1 = 0;
  int star_point_2 = 0;
  int star_point_3 = 0;

  PacketGameLevelData() = default;
  // The header to save for a level.
  explicit PacketGameLevelData(const MapData& mapData);

  static PacketGameLevelData FromJson(const nlohmann::json& record);
  // False, with the level named in error, when map_count is more boards than a level can hold.
  bool CheckBoardCount(std::string& error) const;
  nlohmann::json ToJson() const;
  // The "LevelData" table text: an array of headers or {"game": [...]}.
  // Refuses the whole table, naming the level, when a record fails CheckBoardCount.
  static bool ParseTable(const std::string& text, std::vector<PacketGameLevelData>& out, std::string& error);

  bool operator==(const PacketGameLevelData&) const = default;
};

}  // namespace game
