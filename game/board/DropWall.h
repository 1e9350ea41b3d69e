#pragma once
#include "game/board/CellEdge.h"

namespace game {

// A drop wall: recorded on the slots on both sides; it cuts no link (nothing creates these objects).
class DropWall : public CellEdge {
 public:
  const char* typeName() const override { return "DropWall"; }

  void Initialize();
};

}  // namespace game
