#pragma once
#include "engine/core/Math.h"
#include "game/foundation/ValueTweener.h"

namespace game {

// Moves the object: its local position, or its world position with worldSpace.
class TweenPosition : public ValueTweener<TweenPosition, engine::Vec3> {
 public:
  TweenPosition() : ValueTweener(engine::Vec3{}) {}
  const char* typeName() const override { return "TweenPosition"; }
  bool worldSpace = false;

  engine::Vec3 value() { return worldSpace ? transform().position() : transform().localPosition(); }
  void setValue(engine::Vec3 v);
  static TweenPosition* Begin(engine::GameObject* go, float duration, engine::Vec3 pos);
  static TweenPosition* Begin(engine::GameObject* go, float duration, engine::Vec3 pos, bool worldSpace);
};

}  // namespace game
