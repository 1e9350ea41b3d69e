#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/board/BlockInterface.h"
#include "game/board/SpawnStringGamePlayingType.h"
#include "game/foundation/Side.h"
#include "game/gamedata/CollectBlockType.h"
#include "game/level/BusyHold.h"

namespace engine {
class GameObject;
}

namespace game {

class Chip;

// A crow on a cell: once per player move it walks to a neighbouring cell, trading places with the
// candy there. A crush of its cell (once per board event) removes it and counts it for its goal.
class Crow : public BlockInterface {
 public:
  static constexpr const char* idleAnimationMethodName = "randomIdleAnimation";
  static constexpr float kMoveEffectDelay = 0.0833f;
  static constexpr float kBeAttackedTime = 0.583f;
  static constexpr float kFlyAwayTime = 0.583f;
  static constexpr float kThrowDelay = 0.1f;

  Side dir = Side::Left;
  engine::Ref<engine::GameObject> ObjHide;

  const char* typeName() const override { return "Crow"; }
  bool EnableBoosterHammer() const override { return true; }
  bool EnableBoosterCandyPack() const override { return true; }
  bool CanBeCrushedByNearSlot() const override { return false; }
  void Initialize() override;
  void BlockCrush(int fromCrushId, int subId) override;
  void PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) override;

  void MoveCrow();
  virtual engine::Routine DoMoveCrow();
  virtual engine::Routine RemoveCrow();

 protected:
  // The picture's scale for its facing, the pieces of its walk and removal, and its goal kind.
  virtual float FacingScale() const { return 0.9f; }
  virtual SpawnStringGamePlayingType MoveEffect() const { return SpawnStringGamePlayingType::CrowMove; }
  virtual SpawnStringGamePlayingType BeAttackedEffect() const { return SpawnStringGamePlayingType::CrowBeAttacked; }
  virtual SpawnStringGamePlayingType RemoveEffect() const { return SpawnStringGamePlayingType::CrowRemove; }
  virtual CollectBlockType GoalKind() const { return CollectBlockType::Crow; }
  virtual IdleAnimationType IdleKind() const { return IdleAnimationType::Crow; }
  virtual float MoveEffectDelay() const { return kMoveEffectDelay; }
  // A chip the walk may trade with.
  virtual bool CanWalkOnto(const Chip& chip) const;

  // The neighbouring cells (by side) whose chip passes the test.
  std::vector<std::pair<Side, Slot*>> NeighbourChips(bool (*test)(const Crow&, const Chip&)) const;
  void Face(Side side);
  engine::Routine Walk();

  BusyHold leaving_;
};

}  // namespace game
