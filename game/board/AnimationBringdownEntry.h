#pragma once
#include "game/board/AnimationObject.h"

namespace game {

// The entry marker of bring-down pieces: its tweens restart as its idle.
class AnimationBringdownEntry : public AnimationObject {
 public:
  const char* typeName() const override { return "AnimationBringdownEntry"; }
  void PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) override;

 protected:
  void awake() override { aniType = IdleAnimationType::BringdownEntryExit; }
};

}  // namespace game
