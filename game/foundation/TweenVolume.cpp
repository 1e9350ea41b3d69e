/*
 * Sets the volume of a sound handle and remembers the last value written, which value() reports.
 */
#include "game/foundation/TweenVolume.h"

namespace game {

void TweenVolume::setValue(float v) {
  mVolume = v;
  audioSource.setVolume(v);
}

void TweenVolume::OnUpdate(float factor, bool isFinished) {
  // A sound that is not playing switches the tween off before another volume is written.
  if (!audioSource.isPlaying()) {
    setEnabled(false);
    return;
  }
  ValueTweener::OnUpdate(factor, isFinished);
}

TweenVolume* TweenVolume::Begin(engine::GameObject* go, float duration, float targetVolume,
                                engine::SoundHandle source) {
  return BeginTo(go, duration, targetVolume, [&](TweenVolume& t) { t.audioSource = source; });
}

}  // namespace game
