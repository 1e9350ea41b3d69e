#pragma once
#include <string>

#include "game/level/Booster.h"

namespace game {

// The magic hammer: crushes the one piece tapped (not a bring-down piece or a candy chip; a blocker
// decides for itself).
class BoosterMagicHammer : public Booster {
 public:
  const char* typeName() const override { return "BoosterMagicHammer"; }

  // From the start of the selection until it ends; a green slime parent ignores ordinary crushes then.
  static inline bool isMagicHammerUsing = false;

  std::string templateHammer = "Game/Eff_item_hammer";
  bool doingShake = false;

  void ForceStart() override;
  void UseBooster(bool isTutorial) override;
  void CancelBooster() override;
  static bool CheckCanCrush(const Slot* slot);
  // A candy factory, pastry bag or green slime parent hit by the hammer reacts to it.
  void ProcessWorkingBlock(Slot& slot);

 protected:
  bool TakesTarget(Slot& slot) override { return CheckCanCrush(&slot); }
  engine::Routine Act(engine::Ref<Slot> slot) override;
  void SelectionRunning(bool running) override { isMagicHammerUsing = running; }
};

}  // namespace game
