/*
 * Runs an endless wait-and-restart routine, which ends at once if the object has no
 * TweenAnimation.
 */
#include "game/foundation/TweenLoopAnimation.h"

#include "engine/anim/TweenAnimation.h"

namespace game {

void TweenLoopAnimation::start() { startRoutine(Loop()); }

engine::Routine TweenLoopAnimation::Loop() {
  engine::Ref<engine::TweenAnimation> anim(getComponent<engine::TweenAnimation>());
  if (!anim) co_return;
  for (;;) {
    co_await engine::seconds(delay);
    // Checked again because the animation may have gone during the wait.
    if (!anim) co_return;
    anim->restart();
  }
}

}  // namespace game
