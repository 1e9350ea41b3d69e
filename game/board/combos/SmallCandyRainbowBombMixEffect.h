#pragma once
#include <string>

#include "game/board/combos/SmallCandyAfterMixEffect.h"

namespace game {

// Candy chip + rainbow bomb: the candy rolls in a rainbow glow and ends in a colour sweep from the
// cell where it stops (the board's most common colour: the roll gives it none).
class SmallCandyRainbowBombMixEffect : public SmallCandyAfterMixEffect {
 public:
  engine::Ref<engine::GameObject> objRollingEffect;
  // The template of the glow that rolls with the candy.
  std::string TemplateRollingEffect;

  const char* typeName() const override { return "SmallCandyRainbowBombMixEffect"; }

  void AfterRollingObjectCreate() override;
  Chip* GetAfterChipEffect() override;
  void onDespawned(engine::ObjectPool& pool) override;

 private:
  void DropRollingEffect();
};

}  // namespace game
