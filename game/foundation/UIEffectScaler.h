#pragma once
#include "engine/core/GameObject.h"

namespace game {

// Scales the particle effects below it with the screen, against a 640 x 960 reference.
class UIEffectScaler : public engine::Component {
 public:
  const char* typeName() const override { return "UIEffectScaler"; }
  static float ScaleFor(int width, int height);

 protected:
  void onEnable() override;
  bool receivesFrameCalls() const override { return false; }
};

}  // namespace game
