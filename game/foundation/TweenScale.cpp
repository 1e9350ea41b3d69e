/*
 * Starts a tween of the local scale through the shared BeginTo.
 */
#include "game/foundation/TweenScale.h"

namespace game {

TweenScale* TweenScale::Begin(engine::GameObject* go, float duration, engine::Vec3 scale) {
  return BeginTo(go, duration, scale);
}

}  // namespace game
