/*
 * Show resets the scale and starts one routine that grows the object, holds it, shrinks it and
 * destroys it.
 */
#include "game/foundation/PromptView.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace game {

void PromptView::Show(const std::string& msg) {
  if (infoText) infoText->setText(msg);
  // Zeroed before the routine starts, because its first scale step comes only after a frame has
  // passed.
  transform().setLocalScale(engine::Vec3::zero());
  startRoutine(Animate());
}

engine::Routine PromptView::Animate() {
  for (float t = 0; t < duration;) {
    co_await engine::nextFrame();
    t += engine::Time::deltaTime();
    // Clamped so a long frame can't overshoot: with duration 0.5 and 0.2 s frames the scale runs
    // 0.4, 0.8, 1.
    float s = duration > 0 ? std::min(t / duration, 1.0f) : 1.0f;
    transform().setLocalScale({s, s, s});
  }
  transform().setLocalScale(engine::Vec3::one());
  co_await engine::seconds(1);
  for (float t = 0; t < duration;) {
    co_await engine::nextFrame();
    t += engine::Time::deltaTime();
    float s = duration > 0 ? 1.0f - std::min(t / duration, 1.0f) : 0.0f;
    transform().setLocalScale({s, s, s});
  }
  engine::destroy(gameObject());
}

}  // namespace game
