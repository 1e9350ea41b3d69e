#include "game/foundation/CPanel.h"

#include <algorithm>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Time.h"

namespace game {

void CPanel::SetActive(bool a) {
  if (gameObject()->activeSelf() == a) return;
  // A clip this call cuts short no longer counts as running.
  if (!currentClip.empty()) --uiAnimation;
  currentClip.clear();
  if (a) {
    gameObject()->setActive(true);
    if (show.empty()) return;
    currentClip = show;
    // Counted before the first step, which ends a clip shorter than a frame (and counts it off) at once.
    ++uiAnimation;
    clipTime_ = 0;
    update();
  } else {
    if (hide.empty()) {
      gameObject()->setActive(false);
      return;
    }
    currentClip = hide;
    ++uiAnimation;
  }
  if (currentClip.empty()) return;
  if (auto* player = getComponent<engine::ClipPlayer>()) player->sampleAt(currentClip, 0);
  clipTime_ = 0;
}

void CPanel::update() {
  if (currentClip.empty()) return;
  auto* player = getComponent<engine::ClipPlayer>();
  engine::ClipState* state = player ? player->state(currentClip) : nullptr;
  clipTime_ += std::min(engine::Time::unscaledDeltaTime(), engine::Time::maximumDeltaTime());
  if (player) player->sampleAt(currentClip, static_cast<float>(clipTime_));
  float length = state ? state->length() : 0;
  if (clipTime_ >= length) {
    if (currentClip == hide) gameObject()->setActive(false);
    currentClip.clear();
    --uiAnimation;
  }
}

}  // namespace game
