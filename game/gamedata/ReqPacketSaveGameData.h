#pragma once
#include <string>

#include "game/gamedata/ReqPacketBase.h"

namespace game {

class MapData;

// The editor's save of a level header, built from the level as the level table writes it.
class ReqPacketSaveGameData : public ReqPacketBase {
 public:
  std::string ab_test = "a";
  std::string collect_data;
  int game_mode = 0;
  int gid = 0;
  int map_count = 0;
  std::string map_mode;
  int move_count = 0;
  int res_level = 0;
  int res_star = 0;
  int star_point_1 = 0;
  int star_point_2 = 0;
  int star_point_3 = 0;
  std::string type;  // set by the caller

  ReqPacketSaveGameData() = default;
  explicit ReqPacketSaveGameData(const MapData& mapData);

 protected:
  void WriteFields(nlohmann::ordered_json& out) const override;
};

}  // namespace game
