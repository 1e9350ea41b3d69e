#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

class Chip;
class Slot;

// Moves chips between slots with an animation. This part carries a chip through a teleport: it
// shrinks, jumps along a lightning line and grows again at the target. (The player's swap joins it
// with the swap routines.)
class AnimationAssistant : public engine::Component {
 public:
  static inline engine::Ref<AnimationAssistant> main;

  const char* typeName() const override { return "AnimationAssistant"; }

  void TeleportChip(Chip* chip, Slot* target);

 protected:
  void awake() override { main = this; }
  void onDestroy() override {
    if (main.get() == this) main.reset();
  }

 private:
  engine::Routine TeleportChipRoutine(engine::Ref<Chip> chip, engine::Ref<Slot> target);
};

}  // namespace game
