#pragma once
#include "game/board/ColorLineBomb.h"

namespace game {

// The horizontal line bomb: sweeps its row.
class ColorHBomb : public ColorLineBomb {
 public:
  ColorHBomb() : ColorLineBomb(true) {}
  const char* typeName() const override { return "ColorHBomb"; }

 protected:
  void awake() override;
  engine::GameObject* SpawnCreateEffect() override;
  engine::GameObject* SpawnCrushEffect() override;
};

}  // namespace game
