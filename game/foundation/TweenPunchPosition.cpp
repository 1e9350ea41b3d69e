#include "game/foundation/TweenPunchPosition.h"

#include "game/foundation/TweenPunch.h"

namespace game {

void TweenPunchPosition::setValue(engine::Vec3 v) {
  if (worldSpace)
    transform().setPosition(v);
  else
    transform().setLocalPosition(v);
}

void TweenPunchPosition::OnUpdate(float factor, bool) {
  TweenPunchStep(from, to, factor, m_fPeriod, m_fSpace, vecGap, vecAmplitude);
  setValue(from + vecAmplitude);
}

TweenPunchPosition* TweenPunchPosition::Begin(engine::GameObject* go, float duration, engine::Vec3 target) {
  auto* comp = UITweener::Begin<TweenPunchPosition>(go, duration);
  if (!comp) return nullptr;
  comp->from = comp->value();
  comp->to = target;
  comp->vecGap = target - comp->from;
  comp->vecAmplitude = {};
  if (duration <= 0) {
    comp->Sample(1, true);
    comp->setEnabled(false);
  }
  return comp;
}

}  // namespace game
