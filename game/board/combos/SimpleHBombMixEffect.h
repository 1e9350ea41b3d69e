#pragma once
#include "game/board/combos/ThreeLineMixEffect.h"

namespace game {

// Bomb + horizontal line bomb: rows y - 1 to y + 1 across the whole board.
class SimpleHBombMixEffect : public ThreeLineMixEffect {
 public:
  const char* typeName() const override { return "SimpleHBombMixEffect"; }

 protected:
  bool Vertical() const override { return false; }
  SpawnStringEffectType CrushEffect() const override { return SpawnStringEffectType::HBombBombMixCrush; }
};

}  // namespace game
