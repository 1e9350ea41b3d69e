#include "game/foundation/TweenPunchScale.h"

#include "game/foundation/TweenPunch.h"

namespace game {

void TweenPunchScale::setValue(engine::Vec3 v) {
  transform().setLocalScale(v);
}

void TweenPunchScale::OnUpdate(float factor, bool) {
  TweenPunchStep(from, to, factor, m_fPeriod, m_fSpace, vecGap, vecAmplitude);
  setValue(from + vecAmplitude);
}

TweenPunchScale* TweenPunchScale::Begin(engine::GameObject* go, float duration, engine::Vec3 target) {
  auto* comp = UITweener::Begin<TweenPunchScale>(go, duration);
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
