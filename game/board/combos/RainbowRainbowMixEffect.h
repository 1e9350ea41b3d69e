#pragma once
#include <utility>
#include <vector>

#include "game/board/combos/BombMixEffect.h"

namespace game {

// Two rainbow bombs: after the two bombs have merged, a ring wave grows from the cell one cell every
// 0.1 s and crushes the whole board. The candy-pack booster plays the same wave at once, with a
// camera shake and without the merge.
class RainbowRainbowMixEffect : public BombMixEffect {
 public:
  static constexpr int kLastRing = 17;

  int sx = 0;
  int sy = 0;

  const char* typeName() const override { return "RainbowRainbowMixEffect"; }

  void StartMixEffect() override;
  // The booster's form; the booster puts the effect into a cell and starts this as its routine.
  engine::Routine BoosterKingCandyEffect();

  // The cells of ring r around (cx, cy): those at a distance in (r - 1, r] (ring 1 holds the centre
  // too), columns from the left, rows from the bottom.
  static std::vector<std::pair<int, int>> Ring(int cx, int cy, int r);

 private:
  engine::Routine MixEffect();
  // Everything from the holder's cell on, once the opening (if any) is over.
  engine::Routine Wave();
};

}  // namespace game
