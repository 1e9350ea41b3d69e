#pragma once
#include <unordered_map>

#include "engine/core/Object.h"
#include "game/board/Chip.h"
#include "game/board/SpawnStringBlockType.h"
#include "game/board/combos/BombPair.h"
#include "game/foundation/Side.h"

namespace game {

class Slot;
class SlotForChip;

// Base of every combination effect: the table of the chip kinds that combine, the making of an
// effect in place of the two swapped pieces, the gravity held at their cells and the lock that keeps
// the effect alive while it works. The effect is a chip, so it sits in a holder and is pooled.
class BombMixEffect : public Chip {
 public:
  static inline bool isInit = false;
  static inline engine::Ref<Slot> lockGravitySlot;
  static inline engine::Ref<Slot> lockGravitySlotFrom;

  bool destroingLock = false;
  int targetId = -1;
  int subId = -1;

  const char* typeName() const override { return "BombMixEffect"; }

  // The combination table: pair to the block template of its effect.
  static const std::unordered_map<BombPair, SpawnStringBlockType>& data();
  static void Initialize();
  static bool ContainsPair(ChipType pa, ChipType pb) { return ContainsPair(BombPair(pa, pb)); }
  static bool ContainsPair(const BombPair& pair);
  // Makes the effect of the pair in slot (the holder of the piece swiped onto) and starts it.
  static void Mix(ChipType pa, ChipType pb, SlotForChip* slot, SlotForChip* slotFrom, int targetId, int subId,
                  Side swapDirection);
  static void Mix(const BombPair& pair, SlotForChip* slot, SlotForChip* slotFrom, int targetId, int subId,
                  Side swapDirection);

  virtual void StartMixEffect() {}
  void onSpawned(engine::ObjectPool& pool) override;
  // An effect cut short (returned to its pool while it still works) lets the closed cells fall again.
  void onDespawned(engine::ObjectPool& pool) override;
  engine::Routine DestroyChipFunction() override;

 protected:
  bool PlaysBounce() const override { return false; }

 private:
  static std::unordered_map<BombPair, SpawnStringBlockType>& table();
};

}  // namespace game
