#pragma once
#include "game/board/combos/SmallCandyMixEffect.h"

namespace game {

// A small candy that rolls with a special candy of a combination and sets it off in the cell where
// the roll stops. It stays alive after the roll until its special has gone off.
class SmallCandyAfterMixEffect : public SmallCandyMixEffect {
 public:
  const char* typeName() const override { return "SmallCandyAfterMixEffect"; }

  void onSpawned(engine::ObjectPool& pool) override;
  void RemoveEffect() override;
  void EndRolling() override {}
  // The special that goes off where the roll stopped; none in this base.
  virtual Chip* GetAfterChipEffect() { return nullptr; }
  virtual engine::Routine AfterEffect();

 protected:
  // A block of the pool "Blocks" placed where the rolling candy was, carrying the special `T` of
  // this effect's colour, marked as made by a rolling candy.
  template <class T>
  T* SpawnAfterChip(SpawnStringBlockType type);
};

}  // namespace game
