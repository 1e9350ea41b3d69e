#pragma once
#include "game/board/combos/BombMixEffect.h"

namespace game {

// A rainbow bomb going off on one colour: a sparkle flies from its cell to every candy of the colour,
// one after another, and each candy is crushed as its sparkle arrives. Without a colour it sweeps the
// colour the board holds most of.
class RainbowChipMixEffect : public BombMixEffect {
 public:
  // Flight time and peak scale of a sparkle over d cells.
  static float ThrowTime(float cells);
  static float ThrowPeakScale(float cells);

  const char* typeName() const override { return "RainbowChipMixEffect"; }

  void StartMixEffect() override;
  void onDespawned(engine::ObjectPool& pool) override;

 private:
  engine::Routine MixEffect();
  // The holders of the colour's candies (the colour chosen when targetId is -1).
  std::vector<engine::Ref<SlotForChip>> CollectTargets();
  void ThrowAt(SlotForChip& target, int sx, int sy, bool paintJelly);
  void GiveBackRainbowUse();

  // The glow on the bomb while it sweeps; it goes back with the effect if the sweep is cut short.
  engine::Ref<engine::GameObject> rainbowUse_;
};

}  // namespace game
