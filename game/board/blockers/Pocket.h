#pragma once
#include "engine/core/Routine.h"
#include "game/board/BlockInterface.h"
#include "game/foundation/Side.h"

namespace game {

// A pocket cell that catches rolling small candies: every candy that rolls in sends a piece to its
// goal; hits do nothing, and the pocket stays for the whole level.
class Pocket : public BlockInterface {
 public:
  static constexpr float kGoalInEffectTime = 1.667f;
  static constexpr float kThrowDelay = 0.1f;
  static constexpr float kReachedSoundLead = 0.15f;
  static constexpr float kFinishEffectTime = 0.8f;

  const char* typeName() const override { return "Pocket"; }
  bool EnableBoosterHammer() const override { return true; }
  bool EnableBoosterCandyPack() const override { return true; }
  bool CanBeCrushedByNearSlot() const override { return true; }
  void Initialize() override;
  void BlockCrush(int /*fromCrushId*/, int /*subId*/) override {}
  // A rolling candy entered the cell, moving toward `direction`.
  void GoalIn(Side direction);

 protected:
  void awake() override;

 private:
  engine::Routine ProcessGoalInEffect(Side direction);
};

}  // namespace game
