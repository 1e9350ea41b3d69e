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
  // Starts the booster's form on the effect itself, so the routine ends with the effect; the
  // booster waits on the handle.
  engine::RoutineHandle StartBoosterKingCandyEffect() { return startRoutine(BoosterKingCandyEffect()); }
  // The wave alone: no merge and no per-cell extra, and a last crush of its own cell.
  void StartMixEffectRoundCrush();
  // A candy factory the booster's wave reaches spews its candies.
  static void ProcessWorkingBlock(Slot* targetSlot);

  // The cells of ring r around (cx, cy): those at a distance in (r - 1, r] (ring 1 holds the centre
  // too), columns from the left, rows from the bottom.
  static std::vector<std::pair<int, int>> Ring(int cx, int cy, int r);

 private:
  // What the wave does to a cell after crushing it, beside the crush.
  enum class Extra { None, SpriteDrinkByForce, WorkingBlock };

  engine::Routine MixEffect();
  engine::Routine RoundCrushMixEffect();
  // Everything from the holder's cell on, once the opening (if any) is over.
  engine::Routine Wave(Extra extra);
  static void CrushSpriteDrinkByForce(Slot* targetSlot);
};

}  // namespace game
