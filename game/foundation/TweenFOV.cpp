#include "game/foundation/TweenFOV.h"

namespace game {

TweenFOV* TweenFOV::Begin(engine::GameObject* go, float duration, float fov) {
  auto* comp = UITweener::Begin<TweenFOV>(go, duration);
  if (!comp) return nullptr;
  comp->from = comp->value();
  comp->to = fov;
  if (duration <= 0) {
    comp->Sample(1, true);
    comp->setEnabled(false);
  }
  return comp;
}

}  // namespace game
