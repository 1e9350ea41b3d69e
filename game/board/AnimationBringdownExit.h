#pragma once
#include "game/board/AnimationObject.h"

namespace game {

// The exit marker of bring-down pieces: its tweens restart as its idle.
class AnimationBringdownExit : public AnimationObject {
 public:
  const char* typeName() const override { return "AnimationBringdownExit"; }
  void PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) override;

 protected:
  void awake() override { aniType = IdleAnimationType::BringdownEntryExit; }
};

}  // namespace game
