#pragma once
#include "engine/core/Component.h"

namespace game {

// A drop wall: recorded on the slots on both sides; it cuts no link (nothing creates these objects).
class DropWall : public engine::Component {
 public:
  bool h = false;
  int x = 4;
  int y = 3;

  const char* typeName() const override { return "DropWall"; }

  void Initialize();

 protected:
  bool receivesFrameCalls() const override { return false; }
};

}  // namespace game
