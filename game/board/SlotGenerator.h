#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

class Chip;
class Slot;
class SlotForChip;

// Makes a new piece whenever its slot is empty: from the level's fixed drop list, its weighted drop
// table, or at random; drops bring-down and cracker pieces on the levels that need them. New pieces
// appear one cell before the slot and fall in.
class SlotGenerator : public engine::Component {
 public:
  int generatorDropIndex = 0;
  engine::Ref<Slot> slot;
  engine::Ref<SlotForChip> slotForChip;
  engine::Vec3 vCreateOffset{};

  const char* typeName() const override { return "SlotGenerator"; }

  // One frame of the generator (its update); the piece made, or null.
  Chip* Generate();

 protected:
  void awake() override;
  void update() override { Generate(); }

 private:
  Chip* BringDownPiece(engine::Vec3 at);
  Chip* FromWeightedTable(engine::Vec3 at);
  Chip* FromFixedList(engine::Vec3 at);
  Chip* PlainCandy(engine::Vec3 at, int colour);
  Chip* MakePiece(engine::Vec3 at, int chipTypeValue, int colour);
};

}  // namespace game
