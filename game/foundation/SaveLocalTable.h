#pragma once
#include "engine/core/GameObject.h"

namespace game {

// Placed in the first scene; it has no behaviour of its own.
class SaveLocalTable : public engine::Component {
 public:
  const char* typeName() const override { return "SaveLocalTable"; }

 protected:
  bool receivesFrameCalls() const override { return false; }
};

}  // namespace game
