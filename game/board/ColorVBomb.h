#pragma once
#include "game/board/ColorLineBomb.h"

namespace game {

// The vertical line bomb: sweeps its column.
class ColorVBomb : public ColorLineBomb {
 public:
  ColorVBomb() : ColorLineBomb(false) {}
  const char* typeName() const override { return "ColorVBomb"; }

 protected:
  void awake() override;
  engine::GameObject* SpawnCreateEffect() override;
  engine::GameObject* SpawnCrushEffect() override;
};

}  // namespace game
