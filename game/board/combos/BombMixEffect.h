#pragma once
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/board/Chip.h"
#include "game/board/SpawnStringBlockType.h"
#include "game/board/combos/BombPair.h"
#include "game/foundation/Side.h"
#include "game/level/ScoreType.h"

namespace engine {
class GameObject;
}

namespace game {

class Slot;
class SlotForChip;

// Base of every combination effect: the table of the chip kinds that combine, the making of an
// effect in place of the two swapped pieces, the gravity held at their cells and the lock that keeps
// the effect alive while it works. The effect is a chip, so it sits in a holder and is pooled; it
// never falls and never takes part in a match.
class BombMixEffect : public Chip {
 public:
  static inline bool isInit = false;
  // The cells of the most recent Mix. Each effect resumes only the cells its own Mix closed.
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

  // The swap's hand-off: `a` was swiped onto `b`. Picks the colour and sub id from the two pieces,
  // hides both (their colours count for the goals) and makes the pair's effect on b's cell.
  static void MixSwapped(Chip& a, Chip& b, Side swapDirection);

  virtual void StartMixEffect() {}
  void onSpawned(engine::ObjectPool& pool) override;
  // An effect cut short (returned to its pool while it still works) lets its closed cells fall again.
  void onDespawned(engine::ObjectPool& pool) override;
  engine::Routine DestroyChipFunction() override;

 protected:
  // The effect's cell as its routine found it.
  struct Cell {
    int x = 0;
    int y = 0;
    bool jelly = false;
  };

  bool PlaysBounce() const override { return false; }
  // Onto the holder's position; the cell and whether its slot is painted with jelly.
  Cell Settle();
  // Settles and starts the work: the board's matching counter rises and an event is counted.
  Cell BeginWork();
  static void CountEvent();
  // A crush of the effect's area: the chip included, scored as a crush by an item, carrying the
  // effect's colour and sub id.
  void CrushAsItem(int x, int y, Side side, bool jelly) const;
  // The crush of the effect's own cell without its chip: it reaches only the blocker or layer there.
  static void FinalCrush(int x, int y, ScoreType scoreType);
  // The work is over: the lock goes and the effect ends through its destroy routine.
  void Finish();
  // A visual from the pool "GameEffect" placed on the effect, given back after `life` seconds.
  engine::GameObject* ShowEffect(engine::GameObject* fx, float life, engine::Vec3 offset = {}) const;
  // Lays the named child of a line visual over the board's middle along its row (or its column), so a
  // sweep's light covers the board from edge to edge wherever the effect stands.
  static void LayAcrossBoard(engine::GameObject* fx, const char* child, bool vertical);
  // Lets the cells this effect's making closed fall again.
  void ReleaseHeldCells();
  static bool OnBoard(int x, int y);

 private:
  static std::unordered_map<BombPair, SpawnStringBlockType>& table();
  static void PaintPairJelly(Slot* at, Slot* from);

  engine::Ref<Slot> heldSlot_;
  engine::Ref<Slot> heldSlotFrom_;
};

}  // namespace game
