#pragma once
#include "engine/core/Math.h"
#include "game/foundation/TweenPunch.h"

namespace game {

// Punches the object's position (local, or world with worldSpace) and lets it swing back.
class TweenPunchPosition : public PunchTweener<TweenPunchPosition> {
 public:
  TweenPunchPosition() : PunchTweener(engine::Vec3{}) {}
  const char* typeName() const override { return "TweenPunchPosition"; }
  bool worldSpace = false;

  engine::Vec3 value() { return worldSpace ? transform().position() : transform().localPosition(); }
  void setValue(engine::Vec3 v);
  static TweenPunchPosition* Begin(engine::GameObject* go, float duration, engine::Vec3 target);
};

}  // namespace game
