#pragma once
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/board/BlockInterface.h"
#include "game/level/BusyHold.h"

namespace game {

class SlotGravity;

// A chocolate cage over the candy of its cell: the candy stays put under it; one hit breaks the cage,
// counts it for its goal (and stops the pastry bags' next shots), and 0.5 s later frees the candy.
class ChocolateJail : public BlockInterface {
 public:
  static constexpr float kLeaveDelay = 0.5f;
  static constexpr float kCrushEffectTime = 1.35f;

  // The slot's gravity component, switched off while the jail holds the cell.
  engine::Ref<SlotGravity> gravity;

  const char* typeName() const override { return "ChocolateJail"; }
  bool EnableBoosterHammer() const override { return true; }
  bool EnableBoosterCandyPack() const override { return true; }
  bool CanBeCrushedByNearSlot() const override { return false; }
  void Initialize() override;
  void BlockCrush(int fromCrushId, int subId) override;
  void PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) override;
  void HoldCandyOfSlot() override;

 protected:
  void onDestroy() override;

 private:
  engine::Routine delayCrush();

  // The board is not quiet while the freed candy is still to come.
  BusyHold leaving_;
};

}  // namespace game
