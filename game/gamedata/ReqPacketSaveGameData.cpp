/*
 * Builds the header-save request by way of PacketGameLevelData, so its values match those of the
 * level table, and writes them after the request head.
 */
#include "game/gamedata/ReqPacketSaveGameData.h"

#include "game/gamedata/MapData.h"
#include "game/gamedata/PacketGameLevelData.h"

namespace game {

ReqPacketSaveGameData::ReqPacketSaveGameData(const MapData& mapData) {
  // The header's arrival_time is not carried over, and type stays empty until the caller sets it.
  const PacketGameLevelData header(mapData);
  ab_test = header.ab_test;
  collect_data = header.collect_data;
  game_mode = header.game_mode;
  gid = header.gid;
  map_count = header.map_count;
  map_mode = header.map_mode;
  move_count = header.move_count;
  res_level = header.res_level;
  res_star = header.res_star;
  star_point_1 = header.star_point_1;
  star_point_2 = header.star_point_2;
  star_point_3 = header.star_point_3;
}

// Called by ReqPacketBase::ToJson once the head is in out, so it must add keys and not replace the
// object.
void ReqPacketSaveGameData::WriteFields(nlohmann::ordered_json& out) const {
  out["ab_test"] = ab_test;
  out["collect_data"] = collect_data;
  out["game_mode"] = game_mode;
  out["gid"] = gid;
  out["map_count"] = map_count;
  out["map_mode"] = map_mode;
  out["move_count"] = move_count;
  out["res_level"] = res_level;
  out["res_star"] = res_star;
  out["star_point_1"] = star_point_1;
  out["star_point_2"] = star_point_2;
  out["star_point_3"] = star_point_3;
  out["type"] = type;
}

}  // namespace game
