#include "game/board/AnimationGingermanUnderTile.h"

#include "engine/anim/Animator.h"

namespace game {

void AnimationGingermanUnderTile::SetTriggerIdleAnimation() {
  engine::Animator* a = animator.get();
  if (a && !a->currentState(0).isName("Rotation_90")) a->setTrigger(AnimationController::IdleAnimationName);
}

void AnimationGingermanUnderTile::PlayIdleAnimation(IdleAnimationType, AnimationProperty& prop) {
  if (prop.numOfAniObj == -1) {
    if (animator) SetTriggerIdleAnimation();
    return;
  }
  startRoutine(ProcessIdleAnimation(prop));
}

// The property is shared by the entry's pieces (it lives in the controller's queue), so each
// piece's turn waits a little longer than the one before.
engine::Routine AnimationGingermanUnderTile::ProcessIdleAnimation(AnimationProperty& prop) {
  if (!animator) co_return;
  for (int played = 0; played < prop.numOfAni; ++played) {
    prop.aniCount += 1;
    co_await engine::seconds(AnimationController::AnimationTerm * static_cast<float>(prop.aniCount));
    SetTriggerIdleAnimation();
  }
}

}  // namespace game
