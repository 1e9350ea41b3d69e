/*
 * Starts the field-of-view tween by handing over to BeginTo.
 */
#include "game/foundation/TweenFOV.h"

namespace game {

TweenFOV* TweenFOV::Begin(engine::GameObject* go, float duration, float fov) {
  return BeginTo(go, duration, fov);
}

}  // namespace game
