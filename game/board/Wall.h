#pragma once
#include "game/board/CellEdge.h"

namespace game {

// A wall between two neighbouring cells: no chip falls, slides or is swapped across it, because it
// cuts the links of the slots on both sides and the diagonal links that pass its ends.
class Wall : public CellEdge {
 public:
  const char* typeName() const override { return "Wall"; }

  // Applies the wall to the slots; a wall without a slot on both sides is destroyed.
  void Initialize();
};

}  // namespace game
