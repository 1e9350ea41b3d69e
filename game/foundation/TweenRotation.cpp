#include "game/foundation/TweenRotation.h"

#include "game/foundation/QuaternionSlerp.h"

namespace game {

void TweenRotation::OnUpdate(float factor, bool) {
  if (quaternionLerp)
    setValue(QuaternionSlerp(engine::Quat::euler(from), engine::Quat::euler(to), factor));
  else
    setValue(engine::Quat::euler(engine::Vec3::lerp(from, to, factor)));
}

TweenRotation* TweenRotation::Begin(engine::GameObject* go, float duration, engine::Quat rot) {
  auto* comp = UITweener::Begin<TweenRotation>(go, duration);
  if (!comp) return nullptr;
  comp->from = comp->value().eulerAngles();
  comp->to = rot.eulerAngles();
  if (duration <= 0) {
    comp->Sample(1, true);
    comp->setEnabled(false);
  }
  return comp;
}

}  // namespace game
