#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/board/BoardOutlineType.h"
#include "game/board/BoardPosition.h"
#include "game/board/IBlockType.h"
#include "game/foundation/Side.h"
#include "game/gamedata/BoardGrid.h"
#include "game/gamedata/MapBoardData.h"
#include "game/gamedata/Powerup.h"
#include "game/level/ScoreType.h"

namespace engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace engine

namespace game {

class BlockInterface;
class Chip;
class Ribbon;
class Slot;
class Wall;
class Yarn;

// Owns the board of the level being played: builds the current board of the current level into
// slots, blockers, walls, chips, rails and decorations, serves the rest of the engine (slots,
// positions, new pieces, crushes and their score) and tears the board down again.
class BoardManager : public engine::Component {
 public:
  static constexpr float MOVING_SLOT_TIME = 1;
  static constexpr float slotoffset = 68;
  static inline engine::Ref<BoardManager> main;

  float outlineRectObjectOffset = 15;
  float outlineRoundObjectOffset = 20;
  float outlineStraightHOffsetX = 34;
  float outlineStraightHOffsetY = 34;
  float outlineStraightVOffsetX = 34;
  float outlineStraightVOffsetY = 34;
  float arrowOffset = 68;
  MapBoardData* boardData = nullptr;
  engine::Ref<engine::GameObject> BoardOutlineGroup;
  BoardGrid<bool> bringDownGenerator{};
  const std::array<std::string, 6> chipTypes = {"Red", "Orange", "Yellow", "Green", "Blue", "Purple"};
  const std::array<std::string, 6> chipTypesSimple = {"R", "O", "Y", "G", "B", "P"};
  int CurrentMapIndex = 0;
  float defaultMutekiTime = 0.4f;
  MapBoardData::GeneratorTable dicGeneratorDrop;
  MapBoardData::SpecialGeneratorTable dicGeneratorSpecialDrop;
  engine::Vec3 dragLineRotationVector45_1{}, dragLineRotationVector45_2{}, dragLineRotationVectorM45_1{},
      dragLineRotationVectorM45_2{};
  bool enabledTutorialOutlineEffect = false;
  bool IsMovingNextLine = false;
  std::vector<engine::Ref<BlockInterface>> listCandyFactory, listCrowBlock, listPastryBag, listSlime, listMilkCarton,
      listNumberChocolate;
  std::vector<engine::Ref<Slot>> listRailStartSlot;
  std::vector<engine::Ref<engine::GameObject>> listCowBell;
  std::vector<engine::Ref<Wall>> listWall;
  std::map<std::string, engine::Ref<engine::GameObject>> ObjRescueGingerMan;
  engine::Ref<engine::GameObject> objBrisellaGateEnter, objBrisellaGateExit, objBrisellaGateExitArrow;
  std::vector<engine::Ref<engine::GameObject>> objTutorialEffects;
  engine::Ref<engine::GameObject> objTutorialGuideCursor;
  engine::Ref<engine::GameObject> oldSlotGroup;
  // Border piece templates by BoardOutlineType.
  std::array<std::string, static_cast<size_t>(BoardOutlineType::Max)> TemplateBoardOutlines;
  int remainRescueFriendInBoard = 0;
  engine::Ref<engine::GameObject> rescueGingerManGroup;
  engine::Vec3 retPosition{};
  engine::Ref<engine::GameObject> slotGroup;
  // Every slot by SlotKey(x, y).
  std::array<engine::Ref<Slot>, 81> slots;
  std::array<std::shared_ptr<engine::Sprite>, 2> SpritesSlotBackground;
  bool isProcessDigBoard = false;

  const char* typeName() const override { return "BoardManager"; }

  // The full grid, not the board's size.
  static int width();
  static int height();
  // The slot map's key of a cell.
  static int SlotKey(int x, int y) { return y + x * 9; }

  // Build and teardown.
  void StartBoard();
  void CreateBoard();
  void RemoveBoard();
  void GenerateJellyFirst();
  void GenerateEmptyTile();
  void GenerateMilkTileRow(int row);
  void StartEffectBrisellaGateFillMilk(bool isEnterGate);
  Side GetGateDirection(int gateX, int gateY) const;
  engine::GameObject* GetNewStone(int, int, engine::Vec3) { return nullptr; }
  static bool IsInvalidChipID(int id) { return id >= 0 && id <= 5; }
  // Ribbon chains from the board data's ribbon grid: cells of one ribbon number that touch form one
  // chain, each showing the piece its links make, with the cell's knot.
  void SetRibbonBlocks();
  bool CheckCanRemoveRibbonBlock(int sx, int sy, Ribbon* start) const;
  void ReplaceRibbonLink(int sx, int sy, Ribbon* start);
  // Yarn lines between cloth buttons, then their links.
  void SetYarnBlocks();
  int FindYarnPath(Side side, int x, int y, int distance) const;
  void CreateYarnAndClothButton(Side side, int x, int y, int distance);
  void LinkYarns(Yarn* cur, Side side, int x, int y);

  // Queries.
  Slot* GetSlot(int x, int y) const {
    if (!boardData || !boardData->GetSlot(x, y)) return nullptr;
    return slots[static_cast<size_t>(SlotKey(x, y))].get();
  }
  BlockInterface* GetBlock(int x, int y) const;
  Slot* GetNearSlot(int x, int y, Side side) const;
  engine::Vec3 GetSlotPosition(int x, int y);
  Slot* GetSlotFromSlotPosition(int x, int y) const;
  // True when the cell lies inside the board.
  bool IsInvalidCoordi(int x, int y) const;
  // Every slot of the board, columns from 0, rows from 0.
  std::vector<Slot*> AllSlots() const;

  // New pieces on a cell, falling from position to the slot.
  Chip* GetNewSimpleChip(int x, int y, engine::Vec3 position, int id);
  Chip* GetNewSimpleChip(int x, int y, engine::Vec3 position);
  Chip* GetBringDownChip(int x, int y, engine::Vec3 position);
  Chip* GetOreoCrackerChip(int x, int y, engine::Vec3 position);
  Chip* GetNewPlusMoveChip(int x, int y, engine::Vec3 position, int id);
  Chip* GetNewBomb(int x, int y, engine::Vec3 position, int id, bool isCombination);
  Chip* GetNewRainbowBomb(int x, int y, engine::Vec3 position, bool isCombination);
  Chip* GetNewColorHBomb(int x, int y, engine::Vec3 position, int id, bool isCombination);
  Chip* GetNewColorVBomb(int x, int y, engine::Vec3 position, int id, bool isCombination);
  Chip* GetNewCandyChip(int x, int y, engine::Vec3 position, bool isCombination);

  // Replaces a cell's chip by a power-up piece; the old chip stays when no piece is made.
  Chip* AddPowerup(int x, int y, Powerup kind, int colour);
  // A power-up on a random plain candy of the board.
  void AddPowerup(Powerup kind);

  // One cell's crush: its chip, its layers and its blocker. True when a blocker took the hit.
  bool SlotCrush(int x, int y, bool radius, ScoreType scoreType, bool includeCrushChip, int addScoreBlockCount,
                 int fromCrushId, Side crushDir, bool doPaintJelly, int subId);
  void DelaySlotCrush(float delay, int x, int y, bool radius, ScoreType scoreType, bool includeCrushChip,
                      int addScoreBlockCount, int fromCrushId, Side crushDir, bool doPaintJelly, int subId);
  bool BlockCrush(int x, int y, bool radius, int fromCrushId, int subId);
  void SetScore(int x, int y, ScoreType scoreType, int colorId, int addScoreBlockCount);

  void RefreshNearSlots();
  void SetChipPositionNextDownChip(int x, int y);
  engine::GameObject* GetNewFruitBoxDragLine(engine::Vec3 from, engine::Vec3 to);

  // Walls and tunnels.
  void GenerateWalls();
  void RefreshWall();
  void RefreshTunnelWall();
  void GenerateDropWalls();

  // Border and tutorial highlight.
  void DrawBoardOutline();
  BoardOutlineType GetOutlineType(int i, int j) const;
  void DrawTutorialOutlineEffect();
  void RemoveTutorialOutlineEffect();
  void createTutorialOutlineEffect(int x, int y, Side side);

  // --- Board motion: sub-boards, moving slots, group outlines, the border's fade ---
  // The sides of a cell that border no cell of its group.
  enum class SideCheckFill : int { None = 0, Left = 1, Right = 2, Top = 4, Bottom = 8 };
  // Moves on to the next sub-board; does nothing on the last one (the caller clears the level there).
  engine::Routine GoNextMapOrClear();
  engine::Routine MoveNextMap();
  // Moves one slot to another cell; the tween's time.
  float MoveSlot(int fromX, int fromY, int targetX, int targetY, float movingTime, engine::Ease easeType);
  // A slot moved onto a cell with a drop table makes the pieces there, its mouth shown; any other stops.
  void FollowGeneratorTable(Slot& slot);
  engine::Routine TweenScaleSlot(engine::Ref<engine::GameObject> obj, engine::Ease easeType);
  void DrawMovingSlotOutlineEffect(MapDataMovingSlot& movingSlot);
  void DrawRotationSlotOutlineEffect(MapDataRotationSlot& rotationSlot);
  static int GetOutlineSideType(const BoardGrid<bool>& map, int x, int y);
  void DrawOutlineEffect(std::vector<engine::Ref<engine::GameObject>>* list, engine::Transform& parent, int sides);
  engine::GameObject* CreateMovableBoardEffect(engine::Transform& parent);
  void FadeBoardOutline(bool isFadeIn);
  void OffBoardOutline();

  // --- Digging boards ---
  // Scrolls by one line, and again while the level controller wants more.
  engine::Routine ProcessDigMoveNextLine();
  engine::Routine ProcessDigBoard();
  // How far the dig blocks reach toward the leaving edge (0 without any).
  int SearchHighestDigBlock() const;
  bool IsDigBlock(int x, int y) const;
  bool DigCheckRangeOut(int x, int y) const;
  bool DigCheckLineDataIndexEnd() const;
  void DigAddUpLineDataIndex();
  Slot* DigCreateSlot(int x, int y);
  void DigCreateBlock(int x, int y);
  void DigCreateChip(int x, int y);
  void DigCreatePowerups(int x, int y);
  void DigDestroySlotData(int x, int y);
  void DigDestroySlot(Slot* from, Slot* to);
  engine::Routine ProcessDigDestroySlot(int x, int y);

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  void GenerateSlots();
  void MakeSlot(int x, int y);
  void PlaceBringDownMarkers(Slot& slot, int x, int y);
  void DrawSlotDecorations();
  void GenerateBlocks();
  void CompatibleCreateBlock(int x, int y, IBlockType type, int param1, int param2);
  void GenerateChips();
  void GeneratePowerups();
  void SetRailSlot();
  void GenerateBrisellaGate();
  void GenerateJelly();
  void GenerateMilkTileFirst();
  void GenerateRescueGingerMan();
  void DrawTunnel(Slot& slot, int code);
  void PlaceGate(engine::Ref<engine::GameObject>& gate, int gx, int gy);
  engine::GameObject* MakeChip(int x, int y, engine::Vec3 position, engine::GameObject* go, const std::string& name);
  Chip* MakeSpecial(int x, int y, engine::Vec3 position, engine::GameObject* go, const std::string& name,
                    bool isCombination);
  engine::Routine DelaySlotCrushRoutine(float delay, int x, int y, bool radius, ScoreType scoreType,
                                        bool includeCrushChip, int addScoreBlockCount, int fromCrushId, Side crushDir,
                                        bool doPaintJelly, int subId);
  engine::Routine doTutorialCursorAnimation(int startX, int startY, int endX, int endY);
  engine::Routine FadeBoardOutlineRoutine(bool isFadeIn);
  // Gives back every pooled piece below an object (a piece's own children go with it).
  static void ReturnPooledPieces(engine::GameObject* root);
  void PlaceGeneratorMark(Slot& slot);
  void DigExecuteForLoopContents(int x, int y);

  engine::RoutineHandle fadeOutline_;
};

}  // namespace game
