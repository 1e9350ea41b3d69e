// A level file as a designer writes it ({"game": header or [headers], "map": [boards]}), through
// everything that reads one: the level tool's load, lint, dump and round trip, the game's
// --level-file load, and the preparation of every board for play. The same text is also read as
// the two level tables.
#include <fstream>

#include "FuzzEngine.h"
#include "FuzzHarness.h"
#include "game/gamedata/MapData.h"
#include "game/gamedata/PacketGameLevelData.h"
#include "game/gamedata/PacketGameMapData.h"
#include "game/level/LevelTables.h"
#include "tools/levels/BoardDump.h"
#include "tools/levels/LevelFiles.h"
#include "tools/levels/LevelLint.h"
#include "tools/levels/LevelRoundtrip.h"

namespace {
std::vector<int> levelIds(const levels::LevelFiles& files) {
  std::vector<int> ids;
  for (const auto& h : files.headers) ids.push_back(h.gid);
  return ids;
}

void prepareBoards(int gid) {
  game::MapData::main = std::make_shared<game::MapData>(gid);
  for (auto& board : game::MapData::main->listBoardData) {
    board.InitForGamePlay();
    board.FirstChipGeneration();
  }
  game::MapData::main.reset();
}
}  // namespace

SWEETMATCH_FUZZ_HARNESS(level_file) {
  fuzz::FuzzEngine::get();
  static testing_support::TempDir dir;
  const std::filesystem::path file = dir / "level.json";
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(input.data(), static_cast<std::streamsize>(input.size()));

  const std::string text(input);
  std::string error;
  std::vector<game::PacketGameLevelData> headers;
  std::vector<game::PacketGameMapData> boards;
  (void)game::PacketGameLevelData::ParseTable(text, headers, error);
  (void)game::PacketGameMapData::ParseTable(text, boards, error);

  levels::LevelFiles files;
  if (files.Load(file, error)) {
    files.Install();
    (void)levels::LevelLint(files).Run();
    for (int gid : levelIds(files)) {
      const game::MapData level(gid);
      for (int i = 0; i < level.SubMapCount(); ++i) (void)levels::BoardDump::Draw(level, i);
    }
    (void)levels::LevelRoundtrip::Run(levelIds(files));
  }

  if (game::LevelTables::Load(file.string(), error))
    for (const auto& [gid, header] : game::MapData::dicServerGameData) prepareBoards(gid);
  game::MapData::ReceiveServerGameData({});
  game::MapData::ReceiveServerMapData({});
}
