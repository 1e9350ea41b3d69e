#pragma once
#include "game/board/Chip.h"

namespace game {

// The cracker of the cracker levels: it falls like a candy, is never crushed, and is collected as
// soon as its holder is an exit slot, even while it still travels to it.
class OreoCracker : public Chip {
 public:
  const char* typeName() const override { return "OreoCracker"; }

  engine::Routine CollectChip();

 protected:
  void awake() override;
  void update() override;
};

}  // namespace game
