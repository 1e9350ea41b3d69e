#pragma once
#include "engine/core/Component.h"

namespace game {

// Fits the main camera to the screen's orientation: the portrait size, or the closer landscape one.
// A desktop window counts as portrait unless it is wider than it is tall.
class RotationCheckGameCamera : public engine::Component {
 public:
  const char* typeName() const override { return "RotationCheckGameCamera"; }

  // Half the visible height in world units (a board cell is 68).
  static constexpr float kPortraitSize = 570;
  static constexpr float kLandscapeSize = 340;

 protected:
  void update() override;
};

}  // namespace game
