#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/foundation/Side.h"
#include "game/gamedata/DropDirection.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BlockInterface;
class Chip;
class RockCandy;
class SlotForChip;
class SlotGravity;

// One cell of the board: its layers (background, jelly, milk, empty), at most one blocker, the
// chip holder on the same object, its eight neighbours, its walls and its drop direction.
class Slot : public engine::Component {
 public:
  using SideMap = std::array<engine::Ref<Slot>, 9>;  // indexed by Side

  static inline int jellyModeTileTestLogicIndex = 0;
  static inline bool isFirstJellyComplete = true;
  // Counts the boards' first-jelly passes: a first-jelly routine of an older pass marks nothing.
  static inline unsigned firstJellyPass = 0;
  // First-jelly routines of the current pass still on their way.
  static inline int firstJellyRunning = 0;
  static constexpr float kDefaultFillingMilkEffectTime = 1.017f;

  bool gravity = true;
  bool canBeCrush = true;
  bool canBeControl = true;
  bool isPausingGravity = false;
  bool generator = false;
  bool teleportTarget = false;
  bool isRailRoad = false;
  bool isSafeObs = false;
  engine::Ref<Slot> railNextSlot;
  bool IsControlLock = false;
  float fillingMilkEffectTime = kDefaultFillingMilkEffectTime;
  engine::Ref<BlockInterface> block;
  bool initialized = false;
  // The rock-candy floor (every slot but a rail cell has one, at level 0 where there is none).
  engine::Ref<RockCandy> rockCandy;
  int x = 0;
  int y = 0;
  DropDirection dropDirection = DropDirection::Down;
  bool isFillSweet = false;
  bool IsFilledSweet = false;
  bool isFillingMilk = false;
  engine::Ref<engine::SpriteRenderer> MilkLayer;
  bool IsPaintedJelly = false;
  engine::Ref<engine::SpriteRenderer> JellyLayer;
  engine::Ref<engine::SpriteRenderer> EmptyLayer;
  std::vector<Side> fillingSide;
  int fillMilkFrameCount = 0;
  std::array<bool, 9> wallMask{};
  std::array<bool, 9> dropWallMask{};
  engine::Ref<SlotForChip> slotForChip;
  engine::Ref<SlotGravity> slotGravity;
  bool bringDownEndSlot = false;
  engine::Ref<engine::SpriteRenderer> SlotSpriteRenderer;
  float delayPaintJellyTime = 1.4f;
  float jellyEffectSpeed = 1;
  bool isInfinityPauseGravity = false;

  const char* typeName() const override { return "Slot"; }

  DropDirection DropDir() const { return dropDirection; }
  void DropDir(DropDirection d) { dropDirection = d; }
  bool DropLock() const { return dropLock_; }
  void DropLock(bool lock) { dropLock_ = lock; }
  // this[side]
  Slot* nearSlot(Side side) const { return nearSlots_[static_cast<size_t>(side)].get(); }
  void setNearSlot(Side side, Slot* s) { nearSlots_[static_cast<size_t>(side)] = s; }
  Slot* operator[](Side side) const { return nearSlot(side); }

  void Initialize();
  Chip* GetChip() const;
  // Writes the chip's id (-1 for none) into the board data and hands the chip to the holder.
  void SetChip(Chip* chip);
  BlockInterface* GetBlock() const { return block.get(); }
  void SetBlock(BlockInterface* b);
  void SetDropDirection(DropDirection dir) { dropDirection = dir; }
  void SetDropLock(bool lock) { dropLock_ = lock; }
  void SetSlotBackground(int index);
  void SetPositionByGrid();
  void Dig();
  void MoveGrid() { ++y; }
  void SetRailImage(int /*index*/) {}

  // Rock candy: the layer is made with the cell's level; a crush takes a level off (and frees a ginger
  // man under the cell when it was the last); the board data's grid follows the live layer.
  void GenerateRockCandy(int level);
  void RockCandyCrush();
  void RockCandyFill() {}
  void RockCandyRemove();
  bool IsExistRockCandy() const;

  void SetWall(Side side);
  void SetDropWall(Side side) { dropWallMask[static_cast<size_t>(side)] = true; }
  bool IsExistDropWall() const;

  Slot* GetNearSlotDropUp() const;
  Slot* GetNearSlotDropDown() const;
  Slot* GetNearSlotDropLeft() const;
  Slot* GetNearSlotDropRight() const;
  Slot* GetNearSlotDropDownLeft() const;
  Slot* GetNearSlotDropDownRight() const;
  Side GetSideSlotHead() const;
  Slot* GetNearSlotDropHead() const;
  bool GetShadow() const;
  bool GetChipShadow() const;
  // The straight side a slot's chips leave by in a drop direction, and the side they come in from.
  static Side DownSide(DropDirection dir);
  static Side UpSide(DropDirection dir);

  void PauseGravity(float time);
  void ResumeGravity();

  void GenerateJellyLayer();
  void PaintJelly(bool decreaseCollect);
  void PaintJellyFirst();
  void FillMilk();
  void FillMilkTile();
  bool IsEnableContinuousDiagonalFill() const { return fillMilkFrameCount > 0; }
  void GenerateEmptyLayer();
  void EnableEmptyLayer();
  void DisableEmptyLayer();

 protected:
  void awake() override;

 private:
  engine::Routine PauseGravityFor(float time);
  engine::Routine ShowJellyLater();
  engine::Routine PaintJellyFirstRoutine();
  engine::Routine FillMilkSteps();
  engine::Routine MarkFillSweet();
  void ShowMilkLayer(bool show);
  void WriteRockCandy();

  SideMap nearSlots_{};
  bool dropLock_ = false;
  engine::RoutineHandle pauseRoutine_;
};

}  // namespace game
