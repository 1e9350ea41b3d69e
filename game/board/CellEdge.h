#pragma once
#include "engine/core/Component.h"

namespace game {

class Slot;

// What stands on one edge of a board cell (walls, drop walls): the cell and which of its edges.
class CellEdge : public engine::Component {
 public:
  bool h = false;  // horizontal, on the top edge of its cell; else vertical on its right edge
  int x = 4;
  int y = 3;

 protected:
  // The slot of the cell and the one across the edge; without both this object is destroyed and
  // the answer is false.
  bool FindSides(Slot*& here, Slot*& other);
  bool receivesFrameCalls() const override { return false; }
};

}  // namespace game
