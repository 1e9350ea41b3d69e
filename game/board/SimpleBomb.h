#pragma once
#include "game/board/SpecialCandy.h"

namespace game {

// The bomb: crushes the 13 cells within two steps along the axes and one step diagonally.
class SimpleBomb : public SpecialCandy {
 public:
  bool isBiggerBomb = true;
  bool isPaintJelly = false;
  bool isPaintJellyRoot = false;

  const char* typeName() const override { return "SimpleBomb"; }

  engine::Routine DestroyChipFunction() override;
  // One cell of the area, offset (offsetX, offsetY) from the bomb.
  void SlotCrush(int x, int y, int offsetX, int offsetY);
  // The side a crushed cell at that offset is hit from (a diagonal or the centre picks one at random).
  static Side FindRollingDirection(int x, int y);

 protected:
  void awake() override;
  engine::GameObject* SpawnCreateEffect() override;
  CreateTiming CreateEffectTiming() const override { return {0, 0.5f}; }

 private:
  void CrushArea(int sx, int sy);
};

}  // namespace game
