#pragma once
#include "engine/core/Math.h"
#include "game/foundation/UITweener.h"

namespace game {

// Punches the object's scale and lets it swing back.
class TweenPunchScale : public UITweener {
 public:
  const char* typeName() const override { return "TweenPunchScale"; }
  engine::Vec3 from = engine::Vec3::one();
  engine::Vec3 to = engine::Vec3::one();
  engine::Vec3 vecGap;
  engine::Vec3 vecAmplitude;
  float m_fPeriod = 0.3f;
  float m_fSpace = 0;

  engine::Vec3 value() { return transform().localScale(); }
  void setValue(engine::Vec3 v);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  static TweenPunchScale* Begin(engine::GameObject* go, float duration, engine::Vec3 target);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace game
