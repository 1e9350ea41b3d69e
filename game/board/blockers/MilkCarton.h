#pragma once
#include "game/board/BlockInterface.h"

namespace game {

// A milk carton of a cracker level: every hit, even several in one event, raises the milk by one row;
// once the milk stands at the target row every carton leaves and the crackers may drop.
class MilkCarton : public BlockInterface {
 public:
  const char* typeName() const override { return "MilkCarton"; }
  bool EnableBoosterHammer() const override { return true; }
  bool EnableBoosterCandyPack() const override { return true; }
  bool CanBeCrushedByNearSlot() const override { return false; }
  void Initialize() override;
  void BlockCrush(int fromCrushId, int subId) override;
  void DestroyMilkCarton();
};

}  // namespace game
