#pragma once
#include "engine/core/Component.h"

namespace game {

// A wall between two neighbouring cells: no chip falls, slides or is swapped across it, because it
// cuts the links of the slots on both sides and the diagonal links that pass its ends.
class Wall : public engine::Component {
 public:
  bool h = false;  // horizontal, on the top edge of its cell; else vertical on its right edge
  int x = 4;
  int y = 3;

  const char* typeName() const override { return "Wall"; }

  // Applies the wall to the slots; a wall without a slot on both sides is destroyed.
  void Initialize();

 protected:
  bool receivesFrameCalls() const override { return false; }
};

}  // namespace game
