#pragma once
#include "engine/core/GameObject.h"

namespace game {

// On screens narrower than 640 x 1136 widens its camera's view so the visible width stays the same.
class AutoAdaptive : public engine::Component {
 public:
  const char* typeName() const override { return "AutoAdaptive"; }
  static constexpr float kNarrowAspect = 0.5633803f;  // 40 / 71
  // The orthographic size for a screen aspect (width / height), or 0 when the camera is left as it is.
  static float SizeFor(float aspect);

 protected:
  void start() override;
};

}  // namespace game
