#pragma once
#include "game/board/combos/RainbowMixBase.h"

namespace game {

// A rainbow bomb going off on one colour: a sparkle flies along a beam from its cell to every piece
// of the colour, one after another, and each is crushed as its sparkle arrives. Without a colour it
// sweeps the colour the board holds most of.
class RainbowChipMixEffect : public RainbowMixBase {
 public:
  // Flight time and peak scale of a sparkle over d cells.
  static float ThrowTime(float cells);
  static float ThrowPeakScale(float cells);

  const char* typeName() const override { return "RainbowChipMixEffect"; }

  void StartMixEffect() override;
  // The same sweep without the glow on the bomb.
  void StartMixEffectWithoutRainbowEffect();

 private:
  engine::Routine MixEffect(bool withRainbowUse);
  // The holders of the colour's pieces (the colour chosen when targetId is -1) and that colour.
  std::vector<engine::Ref<SlotForChip>> CollectTargets(int& colour) const;
  void ThrowAt(SlotForChip& target, int sx, int sy, bool paintJelly, int colour);
};

}  // namespace game
