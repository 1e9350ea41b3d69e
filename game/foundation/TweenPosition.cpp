/*
 * Writes each new position to the object in world or local space, and starts such tweens through
 * the shared BeginTo.
 */
#include "game/foundation/TweenPosition.h"

namespace game {

void TweenPosition::setValue(engine::Vec3 v) {
  if (worldSpace)
    transform().setPosition(v);
  else
    transform().setLocalPosition(v);
}

TweenPosition* TweenPosition::Begin(engine::GameObject* go, float duration, engine::Vec3 pos) {
  return BeginTo(go, duration, pos);
}

TweenPosition* TweenPosition::Begin(engine::GameObject* go, float duration, engine::Vec3 pos, bool worldSpace) {
  // The flag goes in through the callback because it decides which position value() reads and
  // setValue writes.
  return BeginTo(go, duration, pos, [&](TweenPosition& t) { t.worldSpace = worldSpace; });
}

}  // namespace game
