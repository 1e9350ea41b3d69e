/*
 * Crossfades the object's clip player to a named clip over 0.2 s, looking the player up on the
 * first call.
 */
#include "game/board/ChipAnimationEvent.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"

namespace game {

void ChipAnimationEvent::PlayAnimation(const std::string& name) {
  if (!looked_) {
    aniComponent = getComponent<engine::ClipPlayer>();
    looked_ = true;
  }
  if (engine::ClipPlayer* clips = aniComponent.get()) clips->crossFade(name, 0.2f);
}

}  // namespace game
