#pragma once
#include "game/level/Booster.h"

namespace game {

// The horizontal line bomb: fires a line bomb of the tapped candy's colour from its cell.
class BoosterHBomb : public Booster {
 public:
  const char* typeName() const override { return "BoosterHBomb"; }

  void ForceStart() override;
  void UseBooster(bool isTutorial) override;
  void CancelBooster() override;

 protected:
  engine::Routine Act(engine::Ref<Slot> slot) override { return LineBombAction(std::move(slot), true); }
};

}  // namespace game
