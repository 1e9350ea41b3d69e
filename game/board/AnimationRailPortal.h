#pragma once
#include "game/board/AnimationObject.h"

namespace game {

// A rail portal: its particles play as its idle.
class AnimationRailPortal : public AnimationObject {
 public:
  const char* typeName() const override { return "AnimationRailPortal"; }
  void PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) override;

 protected:
  void awake() override { aniType = IdleAnimationType::RailPortal; }
};

}  // namespace game
