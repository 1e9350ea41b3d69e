/*
 * Writes the swinging scale to the object, and starts a punch from its current scale.
 */
#include "game/foundation/TweenPunchScale.h"

namespace game {

void TweenPunchScale::setValue(engine::Vec3 v) {
  transform().setLocalScale(v);
}

TweenPunchScale* TweenPunchScale::Begin(engine::GameObject* go, float duration, engine::Vec3 target) {
  return BeginPunch(go, duration, target);
}

}  // namespace game
