#pragma once
#include "engine/core/GameObject.h"

namespace game {

// A marker that templates carry; it does nothing.
class CroppedSprite : public engine::Component {
 public:
  const char* typeName() const override { return "CroppedSprite"; }

 protected:
  bool receivesFrameCalls() const override { return false; }
};

}  // namespace game
