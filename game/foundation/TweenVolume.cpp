#include "game/foundation/TweenVolume.h"

namespace game {

void TweenVolume::setValue(float v) {
  mVolume = v;
  audioSource.setVolume(v);
}

void TweenVolume::OnUpdate(float factor, bool) {
  if (!audioSource.isPlaying()) {
    setEnabled(false);
    return;
  }
  setValue(from * (1 - factor) + to * factor);
}

TweenVolume* TweenVolume::Begin(engine::GameObject* go, float duration, float targetVolume,
                                engine::SoundHandle source) {
  auto* comp = UITweener::Begin<TweenVolume>(go, duration);
  if (!comp) return nullptr;
  comp->audioSource = source;
  comp->from = comp->value();
  comp->to = targetVolume;
  if (duration <= 0) {
    comp->Sample(1, true);
    comp->setEnabled(false);
  }
  return comp;
}

}  // namespace game
