#pragma once
#include "engine/core/Object.h"
#include "game/board/BlockInterface.h"

namespace engine {
class Animator;
}

namespace game {

// A cracker wall of 1-3 hit points: one hit per board event, from a crush on its cell or beside it;
// its animator shows one level down per hit; at 0 it counts for its goal and leaves the cell.
class Crunky : public BlockInterface {
 public:
  // The cracker stays visible this long after it left its cell, so its last level-down is seen.
  static constexpr float kDestroyDelay = 1;
  static constexpr const char* kLevelDownTrigger = "SetLevelDown";

  engine::Ref<engine::Animator> changeAnimator;
  int level = 1;

  const char* typeName() const override { return "Crunky"; }
  bool EnableBoosterHammer() const override { return true; }
  bool EnableBoosterCandyPack() const override { return true; }
  bool CanBeCrushedByNearSlot() const override { return true; }
  void Initialize() override;
  void BlockCrush(int fromCrushId, int subId) override;
};

}  // namespace game
