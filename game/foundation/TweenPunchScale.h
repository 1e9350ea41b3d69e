#pragma once
#include "engine/core/Math.h"
#include "game/foundation/TweenPunch.h"

namespace game {

// Punches the object's scale and lets it swing back.
class TweenPunchScale : public PunchTweener<TweenPunchScale> {
 public:
  TweenPunchScale() : PunchTweener(engine::Vec3::one()) {}
  const char* typeName() const override { return "TweenPunchScale"; }

  engine::Vec3 value() { return transform().localScale(); }
  void setValue(engine::Vec3 v);
  static TweenPunchScale* Begin(engine::GameObject* go, float duration, engine::Vec3 target);
};

}  // namespace game
