/*
 * Reads and writes the orthographic size of the object's camera, or 0 and nothing without one.
 */
#include "game/foundation/TweenOrthoSize.h"

namespace game {

engine::Camera* TweenOrthoSize::cam() {
  // Looks again on each call until a camera is found, so one added later is picked up.
  if (!mCam) mCam = getComponent<engine::Camera>();
  return mCam.get();
}

float TweenOrthoSize::value() { return cam() ? cam()->orthographicSize() : 0.0f; }

void TweenOrthoSize::setValue(float v) {
  if (cam()) cam()->setOrthographicSize(v);
}

TweenOrthoSize* TweenOrthoSize::Begin(engine::GameObject* go, float duration, float size) {
  return BeginTo(go, duration, size);
}

}  // namespace game
