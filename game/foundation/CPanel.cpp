#include "game/foundation/CPanel.h"

#include <algorithm>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Time.h"

namespace game {

void CPanel::SetActive(bool a) {
  if (gameObject()->activeSelf() == a) return;
  currentClip.clear();
  if (a) {
    gameObject()->setActive(true);
    if (show.empty()) return;
    currentClip = show;
    // The show clip starts from its beginning, not where the last clip stopped.
    clipTime_ = 0;
    update();
  } else {
    if (hide.empty()) {
      gameObject()->setActive(false);
      return;
    }
    currentClip = hide;
  }
  if (currentClip.empty()) return;
  if (auto* player = getComponent<engine::ClipPlayer>()) player->sampleAt(currentClip, 0);
  clipTime_ = 0;
  ++uiAnimation;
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
