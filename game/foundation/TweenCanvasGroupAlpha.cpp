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
  value();
  if (mCG) mCG->setAlpha(v);
}

void TweenCanvasGroupAlpha::OnUpdate(float factor, bool) { setValue(from * (1 - factor) + to * factor); }

TweenCanvasGroupAlpha* TweenCanvasGroupAlpha::Begin(engine::GameObject* go, float duration, float alpha) {
  auto* comp = UITweener::Begin<TweenCanvasGroupAlpha>(go, duration);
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
