#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class Chip;
class Slot;
class SlotForChip;

// Hands the slot's resting chip on to the slot below it (in the slot's own drop direction), or lets
// it slide diagonally into an empty shadowed slot that nothing above is about to fill.
class SlotGravity : public engine::Component {
 public:
  engine::Ref<Chip> chip;
  bool shadow = false;
  engine::Ref<Slot> slot;
  engine::Ref<SlotForChip> slotForChip;

  const char* typeName() const override { return "SlotGravity"; }

  // True when the chip was handed on straight down.
  bool GravityReaction();
  void Shading();
  // Shading on every slot of the board.
  static void Reshading();
  bool SlideLeft();
  bool SlideRight();

 protected:
  void awake() override;
  void start() override { Shading(); }
  void update() override { GravityReaction(); }

 private:
  bool Slide(Slot* target);
};

}  // namespace game
