// The text fields of one board record, one per line in the order board_data, drop, drop_block_prob,
// map_param, moving, road, rotation: read into a board with its issues, prepared for play, written
// back and read again. Once written and read, writing and reading again must keep the texts.
#include "FuzzEngine.h"
#include "FuzzHarness.h"
#include "game/gamedata/LevelTextIssues.h"
#include "game/gamedata/MapBoardData.h"
#include "game/gamedata/MapData.h"
#include "game/gamedata/PacketGameMapData.h"

SWEETMATCH_FUZZ_HARNESS(board_text) {
  fuzz::FuzzEngine::get();
  std::vector<std::string> lines = fuzz::pieces(input, "\n");
  lines.resize(std::max<size_t>(lines.size(), 8));
  game::PacketGameMapData record;
  record.gid = 1;
  record.mid = 1;
  record.board_data = lines[0];
  record.drop = lines[1];
  record.drop_block_prob = lines[2];
  record.map_param = lines[3];
  record.moving = lines[4];
  record.road = lines[5];
  record.rotation = lines[6];
  const auto goal = static_cast<game::GoalTarget>(
      static_cast<unsigned char>(lines[7].empty() ? 0 : lines[7][0]) % static_cast<int>(game::GoalTarget::Max));

  game::LevelTextIssues issues;
  const game::MapBoardData board(record, &issues);
  const game::PacketGameMapData written(1, 1, goal, board);
  const game::MapBoardData reread(written);
  const game::PacketGameMapData rewritten(1, 1, goal, reread);
  // One more round settles what the first one normalises (an unknown drop code reads as kind None,
  // which writes as a random entry): from then on the texts stay the same.
  const game::PacketGameMapData settled(1, 1, goal, game::MapBoardData(rewritten));
  game::MapBoardData played = reread;
  played.InitForGamePlay();
  played.FirstChipGeneration();
  if (!(settled == rewritten))
    fuzz::fail("a board written, read back and written again changed:\n" + rewritten.ToJson().dump() + "\n" +
               settled.ToJson().dump());
}
