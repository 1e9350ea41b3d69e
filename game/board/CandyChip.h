#pragma once
#include "game/board/SpecialCandy.h"

namespace game {

// The candy chip: a special that rolls across the board when it goes off.
class CandyChip : public SpecialCandy {
 public:
  const char* typeName() const override { return "CandyChip"; }

  // Leaves its holder and goes back to the pool (its roll takes its place).
  void CrushCandyChip();

 protected:
  void awake() override;
  engine::GameObject* SpawnCreateEffect() override;
  CreateTiming CreateEffectTiming() const override { return {0.15f, 0.43f}; }
};

}  // namespace game
