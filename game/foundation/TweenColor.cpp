/*
 * Reads and writes a Graphic's tint through a reference looked up once; without a Graphic, reads
 * give white and writes do nothing.
 */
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

TweenColor* TweenColor::Begin(engine::GameObject* go, float duration, const engine::Color& color) {
  return BeginTo(go, duration, color);
}

}  // namespace game
