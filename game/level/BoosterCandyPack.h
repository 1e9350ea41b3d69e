#pragma once
#include <string>

#include "game/level/Booster.h"

namespace game {

// The candy pack: a wave over the whole board from the tapped cell.
class BoosterCandyPack : public Booster {
 public:
  const char* typeName() const override { return "BoosterCandyPack"; }

  std::string templateCandyPack = "Game/Eff_item_candypack_bomb";

  void ForceStart() override;
  void UseBooster(bool isTutorial) override;
  void CancelBooster() override;
  // Not asked by the selection (every slot is taken).
  static bool CheckCanCrush(const Slot* slot);

 protected:
  engine::Routine Act(engine::Ref<Slot> slot) override;
};

}  // namespace game
