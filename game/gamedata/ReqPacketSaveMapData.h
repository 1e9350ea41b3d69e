#pragma once
#include <string>

#include "game/gamedata/GoalTarget.h"
#include "game/gamedata/ReqPacketBase.h"

namespace game {

class MapBoardData;

// The editor's save of one board, in the level text format as the board table writes it.
class ReqPacketSaveMapData : public ReqPacketBase {
 public:
  std::string ab_test = "a";
  std::string board_data;
  std::string drop;
  std::string drop_block_prob;
  int gid = 0;
  std::string map_param;
  int mid = 0;
  std::string moving;
  std::string road;
  std::string rotation;

  ReqPacketSaveMapData() = default;
  ReqPacketSaveMapData(int levelId, int boardId, GoalTarget target, const MapBoardData& board);

 protected:
  void WriteFields(nlohmann::ordered_json& out) const override;
};

}  // namespace game
