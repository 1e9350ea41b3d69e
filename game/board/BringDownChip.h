#pragma once
#include "game/board/Chip.h"

namespace game {

// A piece to bring down (hat, bag or shoes): it falls like a candy, is never crushed, and is
// collected for the goal when it comes to rest in an exit slot.
class BringDownChip : public Chip {
 public:
  enum class BringDownSpriteType { Hat = 0, Bag = 1, Shoes = 2 };

  BringDownSpriteType spriteType = BringDownSpriteType::Hat;

  const char* typeName() const override { return "BringDownChip"; }

  engine::Routine CollectChip();

 protected:
  void awake() override;
  void update() override;
};

}  // namespace game
