#pragma once
#include <vector>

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

  // A chip still on its way through a teleport (shrinking or growing back) is not taken again.
  void TeleportChip(Chip* chip, Slot* target);
  bool IsTeleporting(const Chip* chip) const;

 protected:
  void awake() override { main = this; }
  void onDestroy() override {
    if (main.get() == this) main.reset();
  }

 private:
  engine::Routine TeleportChipRoutine(engine::Ref<Chip> chip, engine::Ref<Slot> target);

  struct Carried {
    engine::Ref<Chip> chip;
    unsigned life;
    engine::RoutineHandle routine;  // a routine stopped early (its owner switched off) carries nothing
  };
  std::vector<Carried> teleporting_;
};

}  // namespace game
