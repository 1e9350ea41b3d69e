/*
 * Converts level headers between the level model, JSON records and the level table text. A header
 * built from MapData is ready for ToJson, while ParseTable turns a text into headers through
 * FromJson and checks the board count of each before it hands over any.
 */
#include "game/gamedata/PacketGameLevelData.h"

#include "game/gamedata/LevelText.h"
#include "game/gamedata/MapData.h"

namespace game {

// Neither ab_test nor arrival_time is taken from the level, so they keep their defaults of "a" and
// 0.
PacketGameLevelData::PacketGameLevelData(const MapData& mapData)
    : collect_data(mapData.GetCollectJsonFormat()),
      game_mode(static_cast<int>(mapData.target)),
      gid(mapData.gid),
      map_count(mapData.SubMapCount()),
      map_mode(mapData.GetParamJsonFormat()),
      move_count(mapData.moveCount),
      res_level(mapData.bonusOpenConditionLevel),
      res_star(mapData.bonusOpenConditionStarCount),
      star_point_1(mapData.scorePoint[0]),
      star_point_2(mapData.scorePoint[1]),
      star_point_3(mapData.scorePoint[2]) {}

PacketGameLevelData PacketGameLevelData::FromJson(const nlohmann::json& record) {
  PacketGameLevelData p;
  // The test keeps the default "a" for a record without the key, which an unconditional read would
  // overwrite.
  if (record.contains("ab_test")) p.ab_test = LevelText::JsonText(record, "ab_test");
  p.arrival_time = LevelText::JsonInt(record, "arrival_time");
  p.collect_data = LevelText::JsonText(record, "collect_data");
  p.game_mode = LevelText::JsonInt(record, "game_mode");
  p.gid = LevelText::JsonInt(record, "gid");
  p.map_count = LevelText::JsonInt(record, "map_count");
  p.map_mode = LevelText::JsonText(record, "map_mode");
  p.move_count = LevelText::JsonInt(record, "move_count");
  p.res_level = LevelText::JsonInt(record, "res_level");
  p.res_star = LevelText::JsonInt(record, "res_star");
  p.star_point_1 = LevelText::JsonInt(record, "star_point_1");
  p.star_point_2 = LevelText::JsonInt(record, "star_point_2");
  p.star_point_3 = LevelText::JsonInt(record, "star_point_3");
  return p;
}

// Plain nlohmann::json sorts object keys, so the text comes out alphabetical whatever the order
// here.
nlohmann::json PacketGameLevelData::ToJson() const {
  return {{"ab_test", ab_test},       {"arrival_time", arrival_time}, {"collect_data", collect_data},
          {"game_mode", game_mode},   {"gid", gid},                   {"map_count", map_count},
          {"map_mode", map_mode},     {"move_count", move_count},     {"res_level", res_level},
          {"res_star", res_star},     {"star_point_1", star_point_1}, {"star_point_2", star_point_2},
          {"star_point_3", star_point_3}};
}

bool PacketGameLevelData::CheckBoardCount(std::string& error) const {
  // A count equal to the limit still passes.
  if (map_count <= MapData::MaxBoardCount) return true;
  error = "level " + std::to_string(gid) + ": map_count " + std::to_string(map_count) +
          " is more boards than a level can hold (" + std::to_string(MapData::MaxBoardCount) + ")";
  return false;
}

bool PacketGameLevelData::ParseTable(const std::string& text, std::vector<PacketGameLevelData>& out, std::string& error) {
  std::vector<nlohmann::json> records;
  if (!LevelText::ParseRecordArray(text, "game", records, error)) return false;
  // Headers gather in a local list first: if the second of three records fails, the first is not
  // handed over either.
  std::vector<PacketGameLevelData> read;
  for (const auto& r : records) {
    read.push_back(FromJson(r));
    if (!read.back().CheckBoardCount(error)) return false;
  }
  // Appends, so headers the caller already had in out stay in front.
  out.insert(out.end(), read.begin(), read.end());
  return true;
}

}  // namespace game
