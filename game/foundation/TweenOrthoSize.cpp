#include "game/foundation/TweenOrthoSize.h"

namespace game {

engine::Camera* TweenOrthoSize::cam() {
  if (!mCam) mCam = getComponent<engine::Camera>();
  return mCam.get();
}

float TweenOrthoSize::value() { return cam() ? cam()->orthographicSize() : 0.0f; }

void TweenOrthoSize::setValue(float v) {
  if (cam()) cam()->setOrthographicSize(v);
}

TweenOrthoSize* TweenOrthoSize::Begin(engine::GameObject* go, float duration, float size) {
  auto* comp = UITweener::Begin<TweenOrthoSize>(go, duration);
  if (!comp) return nullptr;
  comp->from = comp->value();
  comp->to = size;
  if (duration <= 0) {
    comp->Sample(1, true);
    comp->setEnabled(false);
  }
  return comp;
}

}  // namespace game
