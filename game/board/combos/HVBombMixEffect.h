#pragma once
#include "game/board/combos/BombMixEffect.h"

namespace game {

// Line bomb + line bomb: the full row and the full column through the cell, swept outwards from the
// centre, whose cell stays empty and closed until both sweeps are done. Also the after-effect of a
// small candy that rolled with a line bomb.
class HVBombMixEffect : public BombMixEffect {
 public:
  bool isCompleteHLine = false;
  bool isCompleteVLine = false;
  int sx = 0;
  int sy = 0;

  const char* typeName() const override { return "HVBombMixEffect"; }

  void StartMixEffect() override;
  engine::Routine RemoveHLine(int sx, int sy, bool isPaintJelly);
  engine::Routine RemoveVLine(int sx, int sy, bool isPaintJelly);

 private:
  engine::Routine MixEffect();
  struct Direction {
    int dx;
    int dy;
    Side side;
  };
  // One sweep outwards both ways along an axis, a cell each way per step; `done` is set at its end.
  engine::Routine Sweep(int sx, int sy, Direction first, Direction second, bool isPaintJelly, bool& done);
};

}  // namespace game
