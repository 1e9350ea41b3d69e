#pragma once
#include "game/board/combos/RainbowMixBase.h"
#include "game/gamedata/Powerup.h"

namespace game {

// A rainbow bomb with a bomb or a line bomb: every plain candy of one colour turns into that special,
// one after another, and then every special of that kind on the board goes off, one after another.
class RainbowBombMixEffect : public RainbowMixBase {
 public:
  // The special to make; set on each template, and drawn anew per candy for line bombs.
  Powerup targetBomb = Powerup::SimpleBomb;

  const char* typeName() const override { return "RainbowBombMixEffect"; }

  void StartMixEffect() override;
  // Whether a piece of that kind goes off with the specials this effect makes.
  static bool SetsOff(Powerup targetBomb, ChipType kind);

 private:
  engine::Routine MixEffect();
  // The plain candies of the colour (the most common one when targetId is -1).
  std::vector<engine::Ref<SlotForChip>> ConversionTargets() const;
  std::vector<engine::Ref<SlotForChip>> SpecialsOnBoard() const;
  // The candy in the holder becomes the special; a beam marks it.
  void Convert(SlotForChip& target, Cell from);
  static void SetOff(SlotForChip& holder, bool jelly);
};

}  // namespace game
