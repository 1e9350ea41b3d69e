#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/gamedata/GoalTarget.h"

namespace game {

class MapBoardData;

// One board of a level in the board table; the texts are in the level text format.
class PacketGameMapData {
 public:
  std::string board_data;
  std::string drop;
  std::string drop_block_prob;
  int gid = 0;
  std::string map_param;
  int mid = 0;  // board number, 1 for the first board
  std::string moving;
  std::string road;
  std::string rotation;

  PacketGameMapData() = default;
  // The record to save for a board.
  PacketGameMapData(int gid, int mid, GoalTarget target, const MapBoardData& board);

  PacketGameMapData Clone() const { return *this; }
  static PacketGameMapData FromJson(const nlohmann::json& record);
  // False, with the level and board named in error, when mid is more boards than a level can hold.
  bool CheckBoardNumber(std::string& error) const;
  nlohmann::json ToJson() const;
  // The "MapData" table text: an array of board records or {"map": [...]}. Refuses the whole table,
  // naming the board, when a record fails CheckBoardNumber.
  static bool ParseTable(const std::string& text, std::vector<PacketGameMapData>& out, std::string& error);

  bool operator==(const PacketGameMapData&) const = default;
};

}  // namespace game
