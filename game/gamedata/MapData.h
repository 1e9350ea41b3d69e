#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/ChipType.h"
#include "game/board/IBlockType.h"
#include "game/board/int2.h"
#include "game/gamedata/CollectBlockType.h"
#include "game/gamedata/DropDirection.h"
#include "game/gamedata/GoalTarget.h"
#include "game/gamedata/MapBoardData.h"
#include "game/gamedata/MapDataCollectBlock.h"
#include "game/gamedata/PacketGameLevelData.h"
#include "game/gamedata/PacketGameMapData.h"
#include "game/gamedata/Powerup.h"

namespace game {

class LevelTextIssues;

// One level: its header (goal, moves, stars, collect goals, goal parameters) and its boards.
// Also the level tables (headers and board records by level id) and the code tables of the level text.
class MapData {
 public:
  static constexpr int LEVEL_NORMAL_COUNT_PER_EPISODE = 45;
  static int MaxEpisode;
  static constexpr int MaxBlockColor = 6;
  static constexpr int MaxCollect = 4;
  static constexpr int MaxWidth = 9;
  static constexpr int MaxHeight = 9;
  static constexpr int MaxDropList = 7;
  static constexpr int MaxDropProbList = 27;
  static constexpr int MaxKindOfBringDown = 3;
  static constexpr int kBossThrowCount = 6;
  static constexpr int kSpecialLevelId = 10000;
  // Boards one level can hold; a board number or map_count above it is a broken level text.
  static constexpr int MaxBoardCount = 64;

  static std::shared_ptr<MapData> main;
  static std::map<int, PacketGameLevelData> dicServerGameData;
  // Board records of a level, the record of board mid at mid - 1; an entry may be missing.
  static std::map<int, std::vector<std::optional<PacketGameMapData>>> dicArrayServerMapData;

  std::array<IBlockType, kBossThrowCount> bossThrowObsLists = {IBlockType::ChocolateJail, IBlockType::Crunky_HP1,
                                                               IBlockType::Crunky_HP2,    IBlockType::Crunky_HP3,
                                                               IBlockType::Crow,          IBlockType::MagicalCrow};
  std::vector<std::vector<IBlockType>> blocksDig;
  int bonusOpenConditionLevel = 0;
  int bonusOpenConditionStarCount = 0;
  std::array<int, kBossThrowCount> bossThrowObsProbs{};
  std::vector<std::vector<int>> chipsDig;
  std::array<MapDataCollectBlock, MaxCollect> collectBlocks{};
  int currentBoardDataIndex = 0;
  int currentLineDataIndex = 0;
  int diggingScrollDirection = 1;
  std::array<int, MaxKindOfBringDown> dropBringDownProb = {33, 33, 34};
  std::vector<std::vector<DropDirection>> dropDirectionDig;
  std::vector<std::vector<bool>> dropLockDig;
  std::vector<int> dropRandomBringDown;
  int gid = 1;
  int heightDig = 0;
  bool isNewLevel = false;
  int keepShowBringDownObjectCount = 3;
  int levelMode = 0;
  std::vector<MapBoardData> listBoardData;
  int moveCount = 30;
  int orgMoveCount = 30;
  std::vector<std::vector<int>> param1Dig;
  std::vector<std::vector<int>> param2Dig;
  std::vector<std::vector<int>> powerUpsDig;
  int receivedServerMapCount = 0;
  int reducingMoveCount = 0;
  std::vector<std::vector<int>> rockCandyTileDig;
  std::array<int, 3> scorePoint = {1000, 3000, 5000};
  GoalTarget target = GoalTarget::Score;
  std::vector<std::vector<int>> tunnelDig;
  int widthDig = 0;

  MapData();
  // The level of that id from the level tables; issues collects what was skipped while reading it.
  explicit MapData(int newGid, LevelTextIssues* issues = nullptr);

  void Reset();
  MapBoardData& CurrentMapBoardData();
  int SubMapCount() const { return static_cast<int>(listBoardData.size()); }
  static int LevelCount() { return static_cast<int>(dicServerGameData.size()); }

  // Editor operations.
  void SetCurrentOneMap();
  void AddNewSubMap();
  void RemoveSubMap(int index);
  void MapToolReset();

  // Level tables.
  // False, naming the first board (else level) beyond MaxBoardCount in error.
  static bool CheckBoardNumbers(const std::vector<PacketGameLevelData>& headers,
                                const std::vector<PacketGameMapData>& boards, std::string& error);
  static void ReceiveServerGameData(const std::vector<PacketGameLevelData>& records);
  static void ReceiveServerMapData(const std::vector<PacketGameMapData>& records);
  // With the records of a load reply ("game" / "map").
  static void UpdateServerGameData(int gid, const std::vector<PacketGameLevelData>& game);
  static void UpdateServerMapData(int gid, const std::vector<PacketGameMapData>& map);
  static void AddNewServerData(int newGid, const MapData& mapData);
  static void CopyAndPasteGameData(int toGid, int fromGid);

  // Header queries by level id.
  static GoalTarget GetGoalTarget(int gid);
  static bool IsCollectMakeSpecial(int gid);
  static bool IsHardLevel(int gid);
  static int GetEpsidoeNoByLevel(int level);

  int GetRescueGingerManCount() const;
  int GetBringDownCount() const;
  int GetRescueBlockCount() const { return 0; }

  // Header writers.
  std::string GetCollectJsonFormat() const;
  std::string GetParamJsonFormat() const;
  static std::string GetDefaultBoardData() { return "R/N1/N12/N12:42/P"; }
  // Header readers (collect_data, map_mode).
  void ReadCollectData(const std::string& text, LevelTextIssues* issues = nullptr);
  void ReadMapMode(const std::string& text, LevelTextIssues* issues = nullptr);

  // Digging strip.
  void SetWidthDigAndHeightDig();
  void InitForDiggingMode();
  bool DigCheckLastLine(int x, int y) const;
  int2 GetDiggingDirectionXYDelta() const;
  int2 TransformXYConsiderCurrentLineDataIndex(int x, int y) const;
  int2 TransformXYToBoardDataXY(int digX, int digY) const;

  // Code tables of the level text.
  static ChipType GetChipTypeFromString(std::string_view code);
  static int GetChipColorFromString(std::string_view code);
  static std::string GetChipJsonFormat(ChipType chipType, int chipID);
  static ChipType GetChipTypeFromPower(int power);
  static Powerup ChipTypeToPowerup(ChipType type);
  static IBlockType GetBlockTypeFromString(std::string_view code);
  static std::string GetBlockJsonFormat(IBlockType type);
  static bool IsNumberChocolate(IBlockType type);
  static bool IsBlockTypeIncludingChip(IBlockType type);
  static int GetBlockLayerNo(IBlockType type);
  // Colour digits 7 and 8 have no colour; the level text reads them as random.
  static bool IsColourDigitOutOfRange(int digit) { return digit == 7 || digit == 8; }

 private:
  void ApplyHeader(const PacketGameLevelData& header, LevelTextIssues* issues);
  void ReadBoards(int levelId, LevelTextIssues* issues);
  const MapData& DiggingOwner() const { return main ? *main : *this; }
};

static_assert(MapData::MaxWidth == kBoardGridSize && MapData::MaxHeight == kBoardGridSize);
static_assert(std::tuple_size_v<decltype(MapDataGeneratorDrop::dropBlocks)> == MapData::MaxDropList);
static_assert(std::tuple_size_v<decltype(MapDataGeneratorSpecialDrop::dropBlocks)> == MapData::MaxDropProbList);

}  // namespace game
