/*
 * The first drag starts an endless routine that polls the scroll velocity; a new drag replaces it,
 * so ticks do not double.
 */
#include "game/foundation/PlayScrollSound.h"

#include <cmath>

#include "game/foundation/SoundSFX.h"

namespace game {

void PlayScrollSound::start() { scrollRect = getComponent<engine::ScrollRect>(); }

void PlayScrollSound::onBeginDrag(engine::PointerEventData&) {
  if (routine_.running()) stopRoutine(routine_);
  routine_ = startRoutine(PlaySound());
}

engine::Routine PlayScrollSound::PlaySound() {
  for (;;) {
    float v = scrollRect ? scrollRect->velocity().y : 0;
    if (v == 0) {
      co_await engine::nextFrame();
      continue;
    }
    SoundSFX::Play(SFXIndex::Scroll);
    // With speed 100, a velocity of 200 waits 0.5 s; zero was handled above, so nothing divides by
    // it.
    co_await engine::seconds(static_cast<double>(speed) / std::fabs(v));
  }
}

}  // namespace game
