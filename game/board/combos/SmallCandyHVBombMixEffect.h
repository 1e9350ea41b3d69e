#pragma once
#include "game/board/combos/SmallCandyAfterMixEffect.h"

namespace game {

// Candy chip + line bomb: the candy rolls with the line bomb's stripes about it and ends in a cross
// of a full row and column where it stops.
class SmallCandyHVBombMixEffect : public SmallCandyAfterMixEffect {
 public:
  static constexpr float kMakeTime = 0.5f;

  const char* typeName() const override { return "SmallCandyHVBombMixEffect"; }

  void AfterRollingObjectCreate() override;
  Chip* GetAfterChipEffect() override;

 protected:
  Make MakeEffect() override;
};

}  // namespace game
