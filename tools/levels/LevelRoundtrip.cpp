/*
 * Writes each level's boards and header back to records, reads those again and lists the
 * differences. Boards can be reread straight from the written record, while a header has to pass
 * through the shared level table, so the tables must be filled before Run.
 */
#include "tools/levels/LevelRoundtrip.h"

#include "game/gamedata/MapBoardDataDiff.h"
#include "game/gamedata/MapData.h"

namespace levels {

using game::MapData;

namespace {

// Unused entries are left out, so they cannot count as a difference; the order of the goals still
// matters.
std::vector<std::string> Goals(const MapData& level) {
  std::vector<std::string> goals;
  for (const auto& g : level.collectBlocks)
    if (!g.blockType.empty() && g.count > 0) goals.push_back(g.GetJsonFormat());
  return goals;
}

void CompareHeaders(const MapData& a, const MapData& b, const std::string& name, std::vector<std::string>& out) {
  auto check = [&](const char* field, bool same) {
    if (!same) out.push_back(name + ": header field " + field + " differs after writing");
  };
  check("game_mode", a.target == b.target);
  check("move_count", a.orgMoveCount == b.orgMoveCount);
  check("star points", a.scorePoint == b.scorePoint);
  check("collect_data", Goals(a) == Goals(b));
  check("res_level", a.bonusOpenConditionLevel == b.bonusOpenConditionLevel);
  check("res_star", a.bonusOpenConditionStarCount == b.bonusOpenConditionStarCount);
  check("map_mode ReducingMoveCount", a.reducingMoveCount == b.reducingMoveCount);
  check("map_mode KeepShow", a.keepShowBringDownObjectCount == b.keepShowBringDownObjectCount);
  check("map_mode Prob", a.dropBringDownProb == b.dropBringDownProb);
  check("map_mode ThrowProb", a.bossThrowObsProbs == b.bossThrowObsProbs);
  check("map_mode Direction", a.diggingScrollDirection == b.diggingScrollDirection);
}

}  // namespace

std::vector<std::string> LevelRoundtrip::Run(const std::vector<int>& levelIds) {
  std::vector<std::string> out;
  for (int gid : levelIds) {
    Level(gid, out);
    Header(gid, out);
  }
  return out;
}

void LevelRoundtrip::Level(int gid, std::vector<std::string>& out) {
  const MapData level(gid);
  for (int i = 0; i < level.SubMapCount(); ++i) {
    const std::string name = "level " + std::to_string(gid) + " board " + std::to_string(i + 1);
    // Board records count from 1, hence i + 1.
    const game::PacketGameMapData written(gid, i + 1, level.target, level.listBoardData[i]);
    const game::MapBoardData reread(written);
    for (const auto& d : game::MapBoardDataDiff::Compare(level.listBoardData[i], reread)) out.push_back(name + ": " + d);
    // A second writing must match the first, which catches unstable text even where the compared
    // fields agree.
    if (!(game::PacketGameMapData(gid, i + 1, level.target, reread) == written))
      out.push_back(name + ": writing the board read back gives a different text");
  }
}

void LevelRoundtrip::Header(int gid, std::vector<std::string>& out) {
  const MapData level(gid);
  const std::string name = "level " + std::to_string(gid);
  auto stored = MapData::dicServerGameData.find(gid);
  // A level without a stored header has nothing to swap and is skipped.
  if (stored == MapData::dicServerGameData.end()) return;
  const game::PacketGameLevelData original = stored->second;
  // MapData finds its header by gid in this table, so the written one takes the original's place
  // for a single read. The original must go back before anything else reads the level.
  stored->second = game::PacketGameLevelData(level);
  const MapData reread(gid);
  MapData::dicServerGameData[gid] = original;
  CompareHeaders(level, reread, name, out);
}

}  // namespace levels
