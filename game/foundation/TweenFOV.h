#pragma once
#include "engine/render/Camera.h"
#include "game/foundation/ValueTweener.h"

namespace game {

// The field-of-view tween. The engine's cameras are orthographic and have no field of view, so
// the value reads 0 and writes change nothing; the tween still runs its timing and finish calls.
class TweenFOV : public ValueTweener<TweenFOV, float> {
 public:
  TweenFOV() : ValueTweener(45) {}
  const char* typeName() const override { return "TweenFOV"; }

  float value() { return 0; }
  void setValue(float) {}
  void SetCurrentValueToStart() { setValue(from); }
  void SetCurrentValueToEnd() { setValue(to); }
  static TweenFOV* Begin(engine::GameObject* go, float duration, float fov);
};

}  // namespace game
