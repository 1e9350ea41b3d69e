#pragma once
#include "engine/core/Math.h"
#include "game/foundation/UITweener.h"

namespace game {

// Moves the object: its local position, or its world position with worldSpace.
class TweenPosition : public UITweener {
 public:
  const char* typeName() const override { return "TweenPosition"; }
  engine::Vec3 from;
  engine::Vec3 to;
  bool worldSpace = false;

  engine::Vec3 value() { return worldSpace ? transform().position() : transform().localPosition(); }
  void setValue(engine::Vec3 v);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  static TweenPosition* Begin(engine::GameObject* go, float duration, engine::Vec3 pos);
  static TweenPosition* Begin(engine::GameObject* go, float duration, engine::Vec3 pos, bool worldSpace);

 protected:
  void OnUpdate(float factor, bool) override { setValue(from * (1 - factor) + to * factor); }
};

}  // namespace game
