/*
 * Stops whatever animates the widget, then ties the new sequence to the same object so that the
 * next pulse can find and stop it.
 */
#include "game/level/UiPulse.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Transform.h"

namespace game {

void UiPulse::Pulse(engine::Transform& t, float growTime, float shrinkTime) {
  engine::Tweens::kill(t.gameObject());
  engine::Tweens::sequence()
      .append(engine::Tweens::scale(t, 2.0f, growTime))
      .append(engine::Tweens::scale(t, 1.0f, shrinkTime))
      .setTarget(t.gameObject());
}

}  // namespace game
