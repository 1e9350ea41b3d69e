#pragma once
#include "engine/core/Component.h"

namespace engine {

// Clips the object's children to its rectangle (the bounds of its graphic's shape on screen).
// Without showMaskGraphic, the graphic that shapes the mask is not drawn itself.
class Mask : public Component {
 public:
  const char* typeName() const override { return "Mask"; }
  bool showMaskGraphic() const { return show_; }
  void setShowMaskGraphic(bool v) { show_ = v; }

 protected:
  bool receivesFrameCalls() const override { return false; }

 private:
  bool show_ = true;
};

}  // namespace engine
