#pragma once
#include "engine/render/Camera.h"
#include "game/foundation/UITweener.h"

namespace game {

// The field-of-view tween. The engine's cameras are orthographic and have no field of view, so
// the value reads 0 and writes change nothing; the tween still runs its timing and finish calls.
class TweenFOV : public UITweener {
 public:
  const char* typeName() const override { return "TweenFOV"; }
  float from = 45;
  float to = 45;

  float value() { return 0; }
  void setValue(float) {}
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void SetCurrentValueToStart() { setValue(from); }
  void SetCurrentValueToEnd() { setValue(to); }
  static TweenFOV* Begin(engine::GameObject* go, float duration, float fov);

 protected:
  void OnUpdate(float factor, bool) override { setValue(from * (1 - factor) + to * factor); }
};

}  // namespace game
