#pragma once
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/board/BlockInterface.h"
#include "game/level/BusyHold.h"

namespace game {

class GreenSlimeParent;
class SlotGravity;

// A slime child bred by a parent: it covers the candy of its cell, which cannot move, and one hit
// (once per board event, not in the event it was bred in) removes it and keeps its parent from
// breeding at that turn's end.
class GreenSlimeChild : public BlockInterface {
 public:
  static constexpr float kPopTime = 1;
  static constexpr float kLeaveDelay = 0.333f;

  engine::Ref<SlotGravity> gravity;
  engine::Ref<GreenSlimeParent> parentSlime;

  const char* typeName() const override { return "GreenSlimeChild"; }
  bool EnableBoosterHammer() const override { return true; }
  bool EnableBoosterCandyPack() const override { return true; }
  bool CanBeCrushedByNearSlot() const override { return true; }
  // The argument-less set-up of the base does nothing for a child.
  void Initialize() override {}
  void Initialize(GreenSlimeParent* parent);
  void BlockCrush(int fromCrushId, int subId) override;
  void HoldCandyOfSlot() override;

 protected:
  void onDestroy() override;

 private:
  engine::Routine delayCrush();

  BusyHold leaving_;
};

}  // namespace game
