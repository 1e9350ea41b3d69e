#include "game/foundation/TweenScale.h"

namespace game {

TweenScale* TweenScale::Begin(engine::GameObject* go, float duration, engine::Vec3 scale) {
  auto* comp = UITweener::Begin<TweenScale>(go, duration);
  if (!comp) return nullptr;
  comp->from = comp->value();
  comp->to = scale;
  if (duration <= 0) {
    comp->Sample(1, true);
    comp->setEnabled(false);
  }
  return comp;
}

}  // namespace game
