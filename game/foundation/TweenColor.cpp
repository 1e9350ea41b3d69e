#include "game/foundation/TweenColor.h"

namespace game {

void TweenColor::Cache() {
  mCached = true;
  mCr = getComponent<engine::Graphic>();
}

engine::Color TweenColor::value() {
  if (!mCached) Cache();
  return mCr ? mCr->tint() : engine::Color::white();
}

void TweenColor::setValue(const engine::Color& c) {
  if (!mCached) Cache();
  if (mCr) mCr->setTint(c);
}

void TweenColor::OnUpdate(float factor, bool) { setValue(engine::Color::lerp(from, to, factor)); }

TweenColor* TweenColor::Begin(engine::GameObject* go, float duration, const engine::Color& color) {
  auto* comp = UITweener::Begin<TweenColor>(go, duration);
  if (!comp) return nullptr;
  comp->from = comp->value();
  comp->to = color;
  if (duration <= 0) {
    comp->Sample(1, true);
    comp->setEnabled(false);
  }
  return comp;
}

}  // namespace game
