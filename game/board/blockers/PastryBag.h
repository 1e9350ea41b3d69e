#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/board/BlockInterface.h"
#include "game/level/Booster.h"

namespace engine {
class GameObject;
}

namespace game {

class Slot;

// A piping bag on a cell: every few turns it shoots a chocolate jail onto a random plain candy. A hit
// stuns it, which costs its next turn; the hammer breaks it for good and it stays as a dead piece.
class PastryBag : public BlockInterface {
 public:
  static constexpr float kStunStartTime = 0.583f;
  static constexpr float kStunEndTime = 0.15f;
  static constexpr float kActionTime = 1.667f;
  static constexpr float kActionSoundDelay = 0.416f;
  static constexpr float kActionWait = 0.567f;
  static constexpr float kDropWait = 1.08f;
  static constexpr float kShowWait = 0.02f;
  static constexpr float kJailMakeTime = 1.083f;
  static constexpr float kJailMakeSoundDelay = 0.333f;
  static constexpr float kDropFlightTime = 1;
  static constexpr float kDropReturnDelay = 0.5f;
  static constexpr float kDropArcHeight = 300;
  static constexpr float kDamagedTime = 0.833f;
  static constexpr const char* kJailTemplate = "ChocolateJail";

  int currentTurnCount = 0;
  engine::Vec3 effectPosOffset{0, 0, -1};
  bool isCrushed = false;
  bool isStunned = false;
  int makeChocolateCount = 1;
  int makeTurnCount = 1;
  engine::Ref<engine::GameObject> mObjCrushedEffect;
  engine::Ref<engine::GameObject> objCrushedEffect;
  engine::Vec3 PosOffset{1.7f, 10, 0};
  engine::RoutineHandle shotRoutine;

  const char* typeName() const override { return "PastryBag"; }
  bool EnableBoosterHammer() const override { return !isCrushed; }
  bool EnableBoosterCandyPack() const override { return false; }
  bool CanBeCrushedByNearSlot() const override { return false; }
  void Initialize() override;
  void BlockCrush(int fromCrushId, int subId) override;
  void PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) override;

  // The bag's turn (the pastry-bag turn starts it on the bag).
  engine::Routine ShotChocolate();
  engine::Routine DoShotChocolate();
  engine::Routine ThrowChocolateDrop(engine::Vec3 targetPos);
  void CrushByBooster(Booster::BoosterType boosterType);

 private:
  engine::Routine StunnedByCrush();
  engine::Routine CrushByMagicHammer();
  engine::Routine EndStun();
  engine::Vec3 EffectPosition() const;
  // The plain candies a shot may land on.
  std::vector<Slot*> ShotCandidates() const;
};

}  // namespace game
