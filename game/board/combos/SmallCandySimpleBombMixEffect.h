#pragma once
#include "game/board/combos/SmallCandyAfterMixEffect.h"

namespace game {

// Candy chip + bomb: the candy rolls carrying the wrapped bomb and sets it off where it stops.
class SmallCandySimpleBombMixEffect : public SmallCandyAfterMixEffect {
 public:
  static constexpr float kMakeTime = 1.0f;

  const char* typeName() const override { return "SmallCandySimpleBombMixEffect"; }

  void AfterRollingObjectCreate() override;
  Chip* GetAfterChipEffect() override;

 protected:
  Make MakeEffect() override;
};

}  // namespace game
