/*
 * Reads and writes a CanvasGroup's alpha, giving 0 when the object has none.
 */
#include "game/foundation/TweenCanvasGroupAlpha.h"

namespace game {

float TweenCanvasGroupAlpha::value() {
  if (!mCached) {
    mCached = true;
    mCG = getComponent<engine::CanvasGroup>();
  }
  return mCG ? mCG->alpha() : 0.0f;
}

void TweenCanvasGroupAlpha::setValue(float v) {
  // Called for its lookup, as a write may come before any read.
  value();
  if (mCG) mCG->setAlpha(v);
}

TweenCanvasGroupAlpha* TweenCanvasGroupAlpha::Begin(engine::GameObject* go, float duration, float alpha) {
  return BeginTo(go, duration, alpha);
}

}  // namespace game
