#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/foundation/Side.h"
#include "game/level/GameMain.h"

namespace game {

class Chip;
class Slot;

// The holder of the one chip of a slot. Keeps the chip, its back link and the board data's chip grid
// in step, and answers the line-match question for its chip.
class SlotForChip : public engine::Component {
 public:
  engine::Ref<Chip> chip;
  engine::Ref<Slot> slot;

  const char* typeName() const override { return "SlotForChip"; }

  Slot* operator[](Side side) const;
  Chip* GetChip() const { return chip.get(); }
  // Takes a chip from wherever it was; null does nothing.
  void SetChip(Chip* c);
  // The runs through this cell, or none when its chip cannot be the centre of a match.
  std::optional<GameMain::Solution> MatchAnaliz(bool cpuAI) const;

 protected:
  void awake() override;
  bool receivesFrameCalls() const override { return false; }
};

}  // namespace game
