#include "game/foundation/TweenPosition.h"

namespace game {

void TweenPosition::setValue(engine::Vec3 v) {
  if (worldSpace)
    transform().setPosition(v);
  else
    transform().setLocalPosition(v);
}

TweenPosition* TweenPosition::Begin(engine::GameObject* go, float duration, engine::Vec3 pos) {
  auto* comp = UITweener::Begin<TweenPosition>(go, duration);
  if (!comp) return nullptr;
  comp->from = comp->value();
  comp->to = pos;
  if (duration <= 0) {
    comp->Sample(1, true);
    comp->setEnabled(false);
  }
  return comp;
}

TweenPosition* TweenPosition::Begin(engine::GameObject* go, float duration, engine::Vec3 pos, bool worldSpace) {
  auto* comp = UITweener::Begin<TweenPosition>(go, duration);
  if (!comp) return nullptr;
  comp->worldSpace = worldSpace;
  comp->from = comp->value();
  comp->to = pos;
  if (duration <= 0) {
    comp->Sample(1, true);
    comp->setEnabled(false);
  }
  return comp;
}

}  // namespace game
