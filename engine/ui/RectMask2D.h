#pragma once
#include "engine/core/Component.h"

namespace engine {

// Clips the object's children to its rectangle; needs no graphic.
class RectMask2D : public Component {
 public:
  const char* typeName() const override { return "RectMask2D"; }

 protected:
  bool receivesFrameCalls() const override { return false; }
};

}  // namespace engine
