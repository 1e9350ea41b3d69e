#pragma once
#include "engine/core/Routine.h"
#include "game/board/AnimationObject.h"

namespace game {

// A ginger-man picture under the board's tiles; its idle triggers follow one another at growing gaps.
class AnimationGingermanUnderTile : public AnimationObject {
 public:
  const char* typeName() const override { return "AnimationGingermanUnderTile"; }
  void PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) override;
  void SetTriggerIdleAnimation();

 protected:
  void awake() override { aniType = IdleAnimationType::GingermanUnderTile; }

 private:
  engine::Routine ProcessIdleAnimation(AnimationProperty& prop);
};

}  // namespace game
