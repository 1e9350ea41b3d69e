#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/board/Chip.h"

namespace engine {
class GameObject;
}

namespace game {

enum class SimpleChipSubType {
  None = 0,
  Chameleon = 1,
};

// The plain coloured candy. Variants on the same class: the chameleon (a sub-type with an idle effect
// that can take a new random colour) and the plus-five candy (its template sets increaseMoveCount).
class SimpleChip : public Chip {
 public:
  static constexpr engine::Vec3 CrushEffectOffsetPosition{0, -32.5f, 0};

  float chameleonChangeDelay = 1;
  bool haveOCCToken = false;
  bool increaseMoveCount = false;
  engine::Ref<engine::GameObject> ObjChameleonIdle;
  engine::Ref<engine::GameObject> OCCToken;
  SimpleChipSubType subType = SimpleChipSubType::None;

  const char* typeName() const override { return "SimpleChip"; }

  void SetPowerupChameleon();
  void AttachOCCToken() {}
  void PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) override;
  virtual void DoDynamic();
  engine::Routine DestroyChipFunction() override;
  // The plain candy has no make-effect of its own: it pops in instead of staying hidden.
  void ShowCreateEffect() override;

  void onDespawned(engine::ObjectPool& pool) override;

 protected:
  void awake() override;

 private:
  engine::Routine ChameleonChangeRandomColor();
};

}  // namespace game
