#pragma once
#include "engine/core/Routine.h"
#include "game/board/BlockInterface.h"

namespace game {

// A trapped ginger friend on a milk-road board: crushes do nothing to it; when the milk fills its
// cell it is freed, its piece flies to the goal, and a second later it leaves the cell.
class RescueFriend : public BlockInterface {
 public:
  static constexpr float kCrushEffectTime = 1;
  static constexpr float kThrowWait = 1;
  static constexpr float kThrowDelay = 0.1f;

  const char* typeName() const override { return "RescueFriend"; }
  bool EnableBoosterHammer() const override { return false; }
  bool EnableBoosterCandyPack() const override { return false; }
  bool CanBeCrushedByNearSlot() const override { return false; }
  void Initialize() override;
  void BlockCrush(int /*fromCrushId*/, int /*subId*/) override {}
  void PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) override;
  void Rescue() override;

 private:
  engine::Routine ProcessBlockCrush();
};

}  // namespace game
