/*
 * Gathers the state of one board in parallel grids and tables and declares the calls that read,
 * write, prepare and edit it. The layers are indexed [x][y], column first, so the state of one
 * cell is spread over many grids that have to stay in step. Rails and generators keep their extra
 * data in tables keyed by cell, beside the grids. For play, the colour weights are expanded into a
 * list that the random draws pick from, and FirstChipGeneration turns level-text colours into play
 * indexes. The text writers are const and leave the board unchanged.
 */
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/BoardPosition.h"
#include "game/board/ChipType.h"
#include "game/board/IBlockType.h"
#include "game/foundation/RescueGingerManSize.h"
#include "game/gamedata/BoardGrid.h"
#include "game/gamedata/DropDirection.h"
#include "game/gamedata/GoalTarget.h"
#include "game/gamedata/InsertionOrderedMap.h"
#include "game/gamedata/MapDataGeneratorDrop.h"
#include "game/gamedata/MapDataGeneratorSpecialDrop.h"
#include "game/gamedata/MapDataMovingSlot.h"
#include "game/gamedata/MapDataRotationSlot.h"

namespace game {

// These two are used here only through a pointer and a reference, so declaring them is enough and
// their headers stay out of this one.
class LevelTextIssues;
class PacketGameMapData;

// One board (sub-map) of a level: one 9 x 9 layer per feature, generators, moving and rotating groups,
// the road gate and the tutorial cells. Read from and written to a board record in the level text format.
class MapBoardData {
 public:
  using GeneratorTable = InsertionOrderedMap<BoardPosition, MapDataGeneratorDrop>;
  using SpecialGeneratorTable = InsertionOrderedMap<BoardPosition, MapDataGeneratorSpecialDrop>;

  BoardGrid<IBlockType> blocks{};
  BoardGrid<bool> bringDownGenerator{};
  BoardGrid<bool> bringDownGoal{};
  // Set by InitForGamePlay to the number of colours with a positive weight, or to that of the
  // default weights when there is none; 0 until then.
  int chipCount = 0;
  BoardGrid<int> chips{};  // colour 1..6, 0 random, -1 none; colour indexes 0..5 once prepared for play
  // Written only as a suffix of the yarn piece, so a value on a cell without yarn does not reach
  // the level text.
  BoardGrid<int> clothButton{};
  // Iteration follows insertion, which fixes the order of the written lists; MapBoardDataDiff
  // reports a different order as a difference.
  GeneratorTable dicGeneratorDropBlock;
  SpecialGeneratorTable dicGeneratorSpecialDropBlock;
  // Maps a rail cell to the cell it leads to. The rail flag of the starting cell has to be set as
  // well, because the writer needs both.
  InsertionOrderedMap<BoardPosition, BoardPosition> dicRailNextPosition;
  // One weight per colour index. They are relative shares that need not add up to 100, and a
  // negative weight counts as 0.
  std::array<int, 6> dropBlockProb = {25, 25, 25, 25, 0, 0};
  BoardGrid<DropDirection> dropDirection{};
  BoardGrid<bool> dropLock{};
  // Each colour index is repeated as often as its weight says, so a uniform pick gives weighted
  // colours. Empty means not built yet, and the draws then build it on demand.
  std::vector<int> dropRandomChipColor;
  BoardGrid<bool> dropWallsH{};
  BoardGrid<bool> dropWallsV{};
  int gateEnterX = -1;
  int gateEnterY = -1;
  int gateExitX = -1;
  int gateExitY = -1;
  int height = kBoardGridSize;
  // Written behind the code of a number chocolate. The value 1 makes FirstChipGeneration derive
  // the chip from the block type.
  BoardGrid<int> inOrder{};
  bool isNewMap = false;
  BoardGrid<bool> jellyTile{};
  // Carried by the ribbon piece, so it is written only where ribbon is at least 1.
  BoardGrid<int> knot{};
  std::vector<MapDataMovingSlot> listMovingSlot;
  std::vector<MapDataRotationSlot> listRotationSlot;
  BoardGrid<bool> milkTile{};
  std::optional<BoardGrid<IBlockType>> orgBlocks;
  std::optional<BoardGrid<int>> orgChips;
  std::optional<BoardGrid<RescueGingerManSize>> orgRescueGingerManSize;
  std::optional<BoardGrid<bool>> orgSlots;
  std::optional<BoardGrid<int>> orgTunnel;
  // Together with param2 it is written only for a pastry bag, and only if one of the two is not 0.
  BoardGrid<int> param1{};
  BoardGrid<int> param2{};
  // Holds Powerup values as int. The writer treats 0 as a plain chip and takes the colour from
  // chips.
  BoardGrid<int> powerUps{};
  BoardGrid<bool> rail{};
  BoardGrid<int> railImage{};
  BoardGrid<RescueGingerManSize> rescueGinerManSize{};
  BoardGrid<int> rescueGingerManSubPosX{};
  BoardGrid<int> rescueGingerManSubPosY{};
  BoardGrid<int> rescueMouseRoadType{};
  BoardGrid<int> ribbon{};
  BoardGrid<int> rockCandyTile{};
  BoardGrid<bool> safeObsSlot{};
  // The one layer that starts out true: a default board has a slot in each cell, while the other
  // grids start zeroed.
  BoardGrid<bool> slots = MakeBoardGrid(true);
  BoardGrid<int> teleport{};
  BoardGrid<int> tunnel{};
  // The four tutorial values belong together: if one of them is -1, GetMapParamJsonFormat writes
  // none.
  int tutorial1X = -1;
  int tutorial1Y = -1;
  int tutorial2X = -1;
  int tutorial2Y = -1;
  BoardGrid<bool> wallsH{};
  BoardGrid<bool> wallsV{};
  int width = kBoardGridSize;
  BoardGrid<bool> yarn{};

  MapBoardData() = default;
  // The default board, then the record's texts in the order road, board_data, moving, rotation,
  // drop_block_prob, drop, map_param. What was skipped or read in a harmless way goes to issues.
  explicit MapBoardData(const PacketGameMapData& record, LevelTextIssues* issues = nullptr);

  // IsInside has to come first, since it keeps the grid from being indexed with a coordinate
  // outside it.
  bool GetSlot(int x, int y) const { return IsInside(x, y) && slots[x][y]; }
  int GetChip(int x, int y) const;
  int GetChipDig(int x, int y) const;
  bool IsExitPosition(int x, int y) const { return x == gateExitX && y == gateExitY; }
  // Checks against the board's own size and the grid's size, because width and height can be
  // changed freely while the arrays keep their fixed extent.
  bool IsInside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && x < kBoardGridSize && y < kBoardGridSize; }

  // Writers of the level text format.
  std::string GetRoadJsonFormat() const;
  std::string GetBoardJsonFormat(GoalTarget goal) const;
  std::string GetSlotInfoJsonFormat(int x, int y, GoalTarget goal) const;
  std::string GetGeneratorDropJsonFormat() const;
  std::string GetGeneratorSpecialDropJsonFormat() const;
  std::string GetDropBlockProbJsonFormat() const;
  std::string GetMovingJsonFormat() const;
  std::string GetRotaitonJsonFormat() const;
  std::string GetMapParamJsonFormat() const;

  // Preparation for play and drawing of new chips.
  void InitForGamePlay();
  void FirstChipGeneration();
  static void GenerateRandomList(std::vector<int>& list, const int* weights, size_t count);
  int GetRandomChip();
  int GetRandomChipExceptOneColor(int colour);
  static int GetRandomBringDown();
  void NewRandomChipFirstGeneration(int x, int y, bool avoidMatches);
  // The festival's widening of the colour lists; the board passes its own weighted generators.
  void AddChipTypeInRandomList(SpecialGeneratorTable* weightedGenerators = nullptr);
  // Counts positive weights only, so it can return 0 where chipCount holds the count of the
  // default weights.
  int GetChipCount() const;

  // Editing (level editor).
  void SetChip(int x, int y, ChipType type, int colour);
  void SetBlock(int x, int y, IBlockType type);
  void SetRescueBear(int x, int y, int w, int h);
  void RemoveRescueBear(int x, int y);
  void SetRailNextPosition(int x, int y, int nextX, int nextY);
  void RemoveRail(int x, int y);
  void AddGeneratorDropList(BoardPosition pos);
  void RemoveGeneratorDropList(BoardPosition pos);
  void SetGeneratorDropBlock(BoardPosition pos, int index, std::string_view code);
  void AddGeneratorSpecialDropList(BoardPosition pos);
  void RemoveGeneratorSpecialDropList(BoardPosition pos);
  void SetGeneratorSpecialDropBlock(BoardPosition pos, int index, std::string_view code, int prob);
  void AddRotationSlot(bool isGrid, int x, int y, int size, bool clockwise);
  void RemoveRotationSlot(int x, int y);
  void AddMovingSlot(int x, int y, int direction, int w, int h, int distance);
  void RemoveMovingSlot(int x, int y);

 private:
  void ReadRoad(const std::string& text, LevelTextIssues* issues);
  void ReadBoardData(const std::string& text, LevelTextIssues* issues);
  void ReadCellToken(int x, int y, const std::string& token, LevelTextIssues* issues);
  void ReadChipPiece(int x, int y, const std::string& piece, LevelTextIssues* issues);
  void ReadCellPiece(int x, int y, const std::string& piece, LevelTextIssues* issues);
  void ReadPastryBagParams(int x, int y, const std::string& joined);
  void DropRailsIntoNothing(LevelTextIssues* issues);
  void ReadMoving(const std::string& text, LevelTextIssues* issues);
  void ReadRotation(const std::string& text, LevelTextIssues* issues);
  void ReadDropBlockProb(const std::string& text, LevelTextIssues* issues);
  void ReadDrop(const std::string& text, LevelTextIssues* issues);
  void ReadDropList(const std::string& token, LevelTextIssues* issues);
  void ReadSpecialDropList(const std::string& token, LevelTextIssues* issues);
  void ReadMapParam(const std::string& text, LevelTextIssues* issues);

  std::string ChipPieceJsonFormat(int x, int y) const;
  std::string GravityPieceJsonFormat(int x, int y) const;
  bool MatchesAround(int x, int y, int colour) const;
};

}  // namespace game
