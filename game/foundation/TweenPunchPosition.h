#pragma once
#include "engine/core/Math.h"
#include "game/foundation/UITweener.h"

namespace game {

// Punches the object's position (local, or world with worldSpace) and lets it swing back.
class TweenPunchPosition : public UITweener {
 public:
  const char* typeName() const override { return "TweenPunchPosition"; }
  engine::Vec3 from;
  engine::Vec3 to;
  bool worldSpace = false;
  engine::Vec3 vecGap;
  engine::Vec3 vecAmplitude;
  float m_fPeriod = 0.3f;
  float m_fSpace = 0;

  engine::Vec3 value() { return worldSpace ? transform().position() : transform().localPosition(); }
  void setValue(engine::Vec3 v);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  static TweenPunchPosition* Begin(engine::GameObject* go, float duration, engine::Vec3 target);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace game
