/*
 * Reads and writes a Graphic's fade alpha, looked up on first use; without one, reads give 0 and
 * writes do nothing.
 */
#include "game/foundation/TweenAlpha.h"

namespace game {

void TweenAlpha::Cache() {
  // Set even when the lookup finds nothing, so it isn't repeated.
  mCached = true;
  mCR = getComponent<engine::Graphic>();
}

float TweenAlpha::value() {
  if (!mCached) Cache();
  return mCR ? mCR->fadeAlpha() : 0.0f;
}

void TweenAlpha::setValue(float v) {
  if (!mCached) Cache();
  if (mCR) mCR->setFadeAlpha(v);
}

TweenAlpha* TweenAlpha::Begin(engine::GameObject* go, float duration, float alpha) {
  return BeginTo(go, duration, alpha);
}

}  // namespace game
