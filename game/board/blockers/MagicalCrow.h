#pragma once
#include "game/board/blockers/Crow.h"

namespace game {

// A crow with a hat that first pecks a neighbouring special candy (or another piece that is neither a
// plain candy nor a goal piece), which vanishes without going off; only when there is none it walks
// like a crow.
class MagicalCrow : public Crow {
 public:
  static constexpr float kAttackEffectTime = 1.117f;
  static constexpr float kPeckSoundWait = 0.26f;
  static constexpr float kPeckWait = 0.34f;
  static constexpr float kAttackedBlockTime = 0.667f;
  static constexpr float kHideWait = 0.1f;
  static constexpr float kShowWait = 0.4f;

  const char* typeName() const override { return "MagicalCrow"; }
  void PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) override;
  engine::Routine DoMoveCrow() override;
  // A walk and then, from the new cell, a peck (nothing calls it).
  engine::Routine DoMoveNormal();

 protected:
  float FacingScale() const override { return 0.8f; }
  SpawnStringGamePlayingType MoveEffect() const override { return SpawnStringGamePlayingType::MagicalCrowMove; }
  SpawnStringGamePlayingType BeAttackedEffect() const override {
    return SpawnStringGamePlayingType::MagicalCrowBeAttacked;
  }
  SpawnStringGamePlayingType RemoveEffect() const override { return SpawnStringGamePlayingType::MagicalCrowRemove; }
  CollectBlockType GoalKind() const override { return CollectBlockType::MagicalCrow; }
  IdleAnimationType IdleKind() const override { return IdleAnimationType::MagicalCrow; }
  float MoveEffectDelay() const override { return 0; }
  bool CanWalkOnto(const Chip& chip) const override;

 private:
  engine::Routine Peck();
};

}  // namespace game
