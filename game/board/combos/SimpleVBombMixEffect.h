#pragma once
#include "game/board/combos/ThreeLineMixEffect.h"

namespace game {

// Bomb + vertical line bomb: columns x - 1 to x + 1 over the whole board.
class SimpleVBombMixEffect : public ThreeLineMixEffect {
 public:
  const char* typeName() const override { return "SimpleVBombMixEffect"; }

 protected:
  bool Vertical() const override { return true; }
  SpawnStringEffectType CrushEffect() const override { return SpawnStringEffectType::VBombBombMixCrush; }
};

}  // namespace game
