#pragma once
#include "game/board/SpawnStringEffectType.h"
#include "game/board/combos/BombMixEffect.h"

namespace game {

// Bomb + line bomb: three full lines along the line bomb's axis, swept outwards from the cell one
// step every 0.05 s. The horizontal and vertical effects differ only in the axis.
class ThreeLineMixEffect : public BombMixEffect {
 public:
  const char* typeName() const override { return "ThreeLineMixEffect"; }

  void StartMixEffect() override;

 protected:
  virtual bool Vertical() const = 0;
  virtual SpawnStringEffectType CrushEffect() const = 0;

 private:
  engine::Routine MixEffect();
};

}  // namespace game
