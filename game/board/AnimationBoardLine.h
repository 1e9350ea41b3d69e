#pragma once
#include "game/board/AnimationObject.h"

namespace game {

// A light running along the board's edge: its particles play as its idle.
class AnimationBoardLine : public AnimationObject {
 public:
  const char* typeName() const override { return "AnimationBoardLine"; }
  void PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) override;

 protected:
  void awake() override { aniType = IdleAnimationType::BoardLine; }
};

}  // namespace game
