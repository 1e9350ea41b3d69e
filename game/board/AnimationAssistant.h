#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/foundation/Side.h"

namespace game {

class Chip;
class Slot;

// Moves chips between slots with an animation: the player's swap (kept when it makes a match or
// starts a combination, taken back otherwise), the instant swap of the shuffles, the refusal shake,
// and the carry through a teleport (shrink, lightning line, grow).
class AnimationAssistant : public engine::Component {
 public:
  static inline engine::Ref<AnimationAssistant> main;

  bool forceSwap = false;
  float swapDuration = 0.2f;

  const char* typeName() const override { return "AnimationAssistant"; }

  // A player swap is under way.
  bool Swaping() const { return swaping_; }
  void Swaping(bool value) { swaping_ = value; }
  // The player's swap of a with b (b on a's swapDirection side); nothing while play is off.
  void SwapTwoItem(Chip* a, Chip* b, Side swapDirection);
  // At once, without animation or turn: b's holder takes a and a's holder takes b.
  void SwapTwoItemNow(Chip* a, Chip* b);
  void ShakeChip(Chip* chip);
  void Explode(engine::Vec3 center, float radius, float force);

  // A chip still on its way through a teleport (shrinking or growing back) is not taken again.
  void TeleportChip(Chip* chip, Slot* target);
  bool IsTeleporting(const Chip* chip) const;

 protected:
  void awake() override { main = this; }
  void start() override;
  void onDestroy() override {
    if (main.get() == this) main.reset();
  }

 private:
  engine::Routine SwapTwoItemRoutine(engine::Ref<Chip> a, engine::Ref<Chip> b, Side swapDirection);
  bool CanSwap(Chip* a, Chip* b) const;
  void RecordTutorialSwap(const Chip& a, const Chip& b) const;
  engine::Routine TeleportChipRoutine(engine::Ref<Chip> chip, engine::Ref<Slot> target);

  struct Carried {
    engine::Ref<Chip> chip;
    unsigned life;
    engine::RoutineHandle routine;  // a routine stopped early (its owner switched off) carries nothing
  };
  std::vector<Carried> teleporting_;
  bool swaping_ = false;
};

}  // namespace game
