#pragma once
#include "engine/core/Math.h"
#include "game/foundation/UITweener.h"

namespace game {

// Scales the object (its local scale).
class TweenScale : public UITweener {
 public:
  const char* typeName() const override { return "TweenScale"; }
  engine::Vec3 from = engine::Vec3::one();
  engine::Vec3 to = engine::Vec3::one();

  engine::Vec3 value() { return transform().localScale(); }
  void setValue(engine::Vec3 v) { transform().setLocalScale(v); }
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void SetCurrentValueToStart() { setValue(from); }
  void SetCurrentValueToEnd() { setValue(to); }
  static TweenScale* Begin(engine::GameObject* go, float duration, engine::Vec3 scale);

 protected:
  void OnUpdate(float factor, bool) override { setValue(from * (1 - factor) + to * factor); }
};

}  // namespace game
