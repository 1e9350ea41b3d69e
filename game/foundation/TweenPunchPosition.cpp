/*
 * Writes the swinging position in world or local space, and starts a punch from where the object
 * currently stands.
 */
#include "game/foundation/TweenPunchPosition.h"

namespace game {

void TweenPunchPosition::setValue(engine::Vec3 v) {
  if (worldSpace)
    transform().setPosition(v);
  else
    transform().setLocalPosition(v);
}

TweenPunchPosition* TweenPunchPosition::Begin(engine::GameObject* go, float duration, engine::Vec3 target) {
  return BeginPunch(go, duration, target);
}

}  // namespace game
