#pragma once
#include "game/level/Booster.h"

namespace game {

// The vertical line bomb: fires a line bomb of the tapped candy's colour from its cell.
class BoosterVBomb : public Booster {
 public:
  const char* typeName() const override { return "BoosterVBomb"; }

  void ForceStart() override;
  void UseBooster(bool isTutorial) override;
  void CancelBooster() override;

 protected:
  engine::Routine Act(engine::Ref<Slot> slot) override { return LineBombAction(std::move(slot), false); }
};

}  // namespace game
