#pragma once
#include "engine/core/Math.h"
#include "game/foundation/UITweener.h"

namespace game {

// Turns the object between two sets of Euler angles: per axis, or along the shorter arc with quaternionLerp.
class TweenRotation : public UITweener {
 public:
  const char* typeName() const override { return "TweenRotation"; }
  engine::Vec3 from;
  engine::Vec3 to;
  bool quaternionLerp = false;

  engine::Quat value() { return transform().localRotation(); }
  void setValue(engine::Quat q) { transform().setLocalRotation(q); }
  void SetStartToCurrentValue() override { from = value().eulerAngles(); }
  void SetEndToCurrentValue() override { to = value().eulerAngles(); }
  void SetCurrentValueToStart() { setValue(engine::Quat::euler(from)); }
  void SetCurrentValueToEnd() { setValue(engine::Quat::euler(to)); }
  static TweenRotation* Begin(engine::GameObject* go, float duration, engine::Quat rot);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace game
