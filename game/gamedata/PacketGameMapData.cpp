/*
 * Converts single boards between the board model, JSON records and the board table text. The
 * constructor asks MapBoardData for each text of the record, and ParseTable reads records back
 * through FromJson, stopping at the first board number above the limit.
 */
#include "game/gamedata/PacketGameMapData.h"

#include "game/gamedata/LevelText.h"
#include "game/gamedata/MapBoardData.h"
#include "game/gamedata/MapData.h"

namespace game {

// The target is needed only for the board text; the record does not store it.
PacketGameMapData::PacketGameMapData(int gid_, int mid_, GoalTarget target, const MapBoardData& board)
    : board_data(board.GetBoardJsonFormat(target)),
      drop_block_prob(board.GetDropBlockProbJsonFormat()),
      gid(gid_),
      map_param(board.GetMapParamJsonFormat()),
      mid(mid_),
      moving(board.GetMovingJsonFormat()),
      road(board.GetRoadJsonFormat()),
      rotation(board.GetRotaitonJsonFormat()) {
  drop = board.GetGeneratorDropJsonFormat();
  const std::string special = board.GetGeneratorSpecialDropJsonFormat();
  // Both kinds of generator drop share one field, ordinary ones first: "x" and "y" give "x,y".
  // With no ordinary drops the special text stands alone, without a leading comma.
  drop = drop.empty() ? special : drop + "," + special;
}

PacketGameMapData PacketGameMapData::FromJson(const nlohmann::json& record) {
  PacketGameMapData p;
  p.board_data = LevelText::JsonText(record, "board_data");
  p.drop = LevelText::JsonText(record, "drop");
  p.drop_block_prob = LevelText::JsonText(record, "drop_block_prob");
  p.gid = LevelText::JsonInt(record, "gid");
  p.map_param = LevelText::JsonText(record, "map_param");
  p.mid = LevelText::JsonInt(record, "mid");
  p.moving = LevelText::JsonText(record, "moving");
  p.road = LevelText::JsonText(record, "road");
  p.rotation = LevelText::JsonText(record, "rotation");
  return p;
}

nlohmann::json PacketGameMapData::ToJson() const {
  return {{"board_data", board_data}, {"drop", drop}, {"drop_block_prob", drop_block_prob},
          {"gid", gid},               {"map_param", map_param}, {"mid", mid},
          {"moving", moving},         {"road", road},           {"rotation", rotation}};
}

bool PacketGameMapData::CheckBoardNumber(std::string& error) const {
  // Board numbers start at 1, so the last allowed number equals the board limit.
  if (mid <= MapData::MaxBoardCount) return true;
  error = "level " + std::to_string(gid) + ", board " + std::to_string(mid) + ": mid " + std::to_string(mid) +
          " is more boards than a level can hold (" + std::to_string(MapData::MaxBoardCount) + ")";
  return false;
}

bool PacketGameMapData::ParseTable(const std::string& text, std::vector<PacketGameMapData>& out, std::string& error) {
  std::vector<nlohmann::json> records;
  if (!LevelText::ParseRecordArray(text, "map", records, error)) return false;
  // Boards wait here until the whole table has passed, so a refused table adds nothing to out.
  std::vector<PacketGameMapData> read;
  for (const auto& r : records) {
    read.push_back(FromJson(r));
    if (!read.back().CheckBoardNumber(error)) return false;
  }
  out.insert(out.end(), read.begin(), read.end());
  return true;
}

}  // namespace game
