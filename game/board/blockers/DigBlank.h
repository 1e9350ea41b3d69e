#pragma once
#include "engine/core/Object.h"
#include "game/board/BlockInterface.h"

namespace engine {
class Animator;
}

namespace game {

// The inert filler of a digging board's cells outside the level's shape: hits do nothing to it, and
// it stays for the life of its cell.
class DigBlank : public BlockInterface {
 public:
  engine::Ref<engine::Animator> changeAnimator;

  const char* typeName() const override { return "DigBlank"; }
  bool EnableBoosterHammer() const override { return false; }
  bool EnableBoosterCandyPack() const override { return false; }
  bool CanBeCrushedByNearSlot() const override { return true; }
  void Initialize() override;
  void BlockCrush(int /*fromCrushId*/, int /*subId*/) override {}
};

}  // namespace game
