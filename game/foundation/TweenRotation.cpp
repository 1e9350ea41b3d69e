/*
 * Turns a factor into a local rotation, and starts a turn from the object's current one.
 */
#include "game/foundation/TweenRotation.h"

#include "game/foundation/QuaternionSlerp.h"

namespace game {

void TweenRotation::OnUpdate(float factor, bool) {
  // Blending the angles follows the numbers: halfway from 350 to 10 degrees is 180, not 0.
  if (quaternionLerp)
    setValue(QuaternionSlerp(engine::Quat::euler(from), engine::Quat::euler(to), factor));
  else
    setValue(engine::Quat::euler(engine::Vec3::lerp(from, to, factor)));
}

TweenRotation* TweenRotation::Begin(engine::GameObject* go, float duration, engine::Quat rot) {
  return UITweener::Begin<TweenRotation>(go, duration, [&](TweenRotation& t) {
    t.from = t.value().eulerAngles();
    t.to = rot.eulerAngles();
  });
}

}  // namespace game
