#pragma once
#include "game/board/combos/BombMixEffect.h"

namespace game {

// Bomb + bomb: the 5x5 square around the effect's cell goes at once.
class SimpleSimpleMixEffect : public BombMixEffect {
 public:
  int sx = 0;
  int sy = 0;

  const char* typeName() const override { return "SimpleSimpleMixEffect"; }

  void StartMixEffect() override;
  // The side a crush at offset (x, y) from the centre travels in (equal offsets pick one at random).
  static Side FindRollingDirection(int x, int y);

 private:
  engine::Routine MixEffect();
};

}  // namespace game
