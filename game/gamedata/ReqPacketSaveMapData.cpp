/*
 * Builds the board-save request by way of PacketGameMapData, so its texts match those of the board
 * table, and writes them after the request head.
 */
#include "game/gamedata/ReqPacketSaveMapData.h"

#include "game/gamedata/MapBoardData.h"
#include "game/gamedata/PacketGameMapData.h"

namespace game {

ReqPacketSaveMapData::ReqPacketSaveMapData(int levelId, int boardId, GoalTarget target, const MapBoardData& board) {
  // The joining of ordinary and special drops happens in this record's constructor. It has no
  // ab_test, so the request keeps its own default "a".
  const PacketGameMapData record(levelId, boardId, target, board);
  board_data = record.board_data;
  drop = record.drop;
  drop_block_prob = record.drop_block_prob;
  gid = record.gid;
  map_param = record.map_param;
  mid = record.mid;
  moving = record.moving;
  road = record.road;
  rotation = record.rotation;
}

void ReqPacketSaveMapData::WriteFields(nlohmann::ordered_json& out) const {
  out["ab_test"] = ab_test;
  out["board_data"] = board_data;
  out["drop"] = drop;
  out["drop_block_prob"] = drop_block_prob;
  out["gid"] = gid;
  out["map_param"] = map_param;
  out["mid"] = mid;
  out["moving"] = moving;
  out["road"] = road;
  out["rotation"] = rotation;
}

}  // namespace game
