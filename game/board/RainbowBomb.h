#pragma once
#include "game/board/SpecialCandy.h"

namespace game {

// The rainbow bomb: a colourless special; crushed, it turns into the colour sweep of what hit it,
// and swapped with a plain candy it sweeps that candy's colour.
class RainbowBomb : public SpecialCandy {
 public:
  const char* typeName() const override { return "RainbowBomb"; }

 protected:
  void awake() override;
  engine::GameObject* SpawnCreateEffect() override;
  CreateTiming CreateEffectTiming() const override { return {0.15f, 0.55f}; }
};

}  // namespace game
