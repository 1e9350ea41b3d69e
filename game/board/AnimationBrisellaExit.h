#pragma once
#include "game/board/AnimationObject.h"

namespace game {

// The road's exit gate: its animator's idle trigger as its idle.
class AnimationBrisellaExit : public AnimationObject {
 public:
  const char* typeName() const override { return "AnimationBrisellaExit"; }
  void PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) override;

 protected:
  void awake() override { aniType = IdleAnimationType::BrisellaExit; }
};

}  // namespace game
