#pragma once
#include <string>
#include <vector>

#include "tools/levels/LevelFiles.h"

namespace game {
class MapData;
class MapBoardData;
}  // namespace game

namespace levels {

// Checks every level of the given records: the text itself (tokens, codes, numbers), the records
// belonging together, and the goal against the board. Each problem names its level, board and cell.
class LevelLint {
 public:
  explicit LevelLint(const LevelFiles& files) : files_(files) {}
  // The level tables must hold the files' records (LevelFiles::Install).
  std::vector<std::string> Run();

 private:
  void CheckRecords();
  void CheckLevel(const game::PacketGameLevelData& header);
  void CheckHeader(const game::PacketGameLevelData& header, const game::MapData& level);
  void CheckGoal(const game::MapData& level);
  void CheckBringDown(const game::MapData& level, const char* goalCode);
  void CheckCollectGoals(const game::MapData& level);
  void CheckBoard(const game::MapData& level, int boardIndex);
  void CheckCells(const std::string& where, const game::MapBoardData& board, const game::MapData& level);
  void CheckGroups(const std::string& where, const game::MapBoardData& board);
  void Problem(std::string line) { problems_.push_back(std::move(line)); }

  const LevelFiles& files_;
  std::vector<std::string> problems_;
};

}  // namespace levels
