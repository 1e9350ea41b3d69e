#include "game/foundation/TweenAlpha.h"

namespace game {

void TweenAlpha::Cache() {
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

void TweenAlpha::OnUpdate(float factor, bool) { setValue(from * (1 - factor) + to * factor); }

TweenAlpha* TweenAlpha::Begin(engine::GameObject* go, float duration, float alpha) {
  auto* comp = UITweener::Begin<TweenAlpha>(go, duration);
  if (!comp) return nullptr;
  comp->from = comp->value();
  comp->to = alpha;
  if (duration <= 0) {
    comp->Sample(1, true);
    comp->setEnabled(false);
  }
  return comp;
}

}  // namespace game
