#pragma once
#include <string>
#include <vector>

#include "engine/core/Routine.h"

#include "engine/core/Object.h"
#include "engine/pool/Poolable.h"
#include "game/board/AnimationObject.h"
#include "game/board/IBlockType.h"

namespace engine {
class GameObject;
}

namespace game {

class Slot;

// Abstract base of every blocker on a slot: its kind, one hit (BlockCrush), near-hit and booster
// permissions, and the shared rules: the once-per-event hit guard and the common way of leaving a
// slot. Each blocker family supplies Initialize, BlockCrush and CanBeCrushedByNearSlot.
class BlockInterface : public AnimationObject, public engine::Poolable {
 public:
  IBlockType blockType = IBlockType::None;
  bool destroying = false;
  // Template name of the crush effect shown when the blocker goes ("" for none).
  std::string CrushPoolObjectTemplate;
  engine::Ref<Slot> slot;
  // Event in which the blocker was placed or last hit (guarded families).
  int eventCountBorn = -1;

  const char* typeName() const override { return "BlockInterface"; }

  virtual bool EnableBoosterHammer() const { return false; }
  virtual bool EnableBoosterCandyCrane() const { return false; }
  virtual bool EnableBoosterCandyPack() const { return false; }
  virtual void Initialize() = 0;
  virtual void BlockCrush(int fromCrushId, int subId) = 0;
  virtual bool CanBeCrushedByNearSlot() const = 0;
  // The milk road reached the blocker's cell (trapped friends and road connections are freed).
  virtual void Rescue() {}
  // The blocker was carried onto another slot (a rail step): a blocker that keeps the candy of its
  // slot holds it on the new slot.
  virtual void HoldCandyOfSlot() {}
  // After a rail step moved blockers between these slots: the candy of each is free to fall again,
  // then held by a blocker that keeps it (no slot keeps a hold of a blocker that went on).
  static void RehomeCandyHolds(const std::vector<Slot*>& slots);

  // Marks the blocker as leaving and clears its cell in the board data (the slot's own link stays).
  void Crush();
  engine::GameObject* GetCrushPoolObject();
  void DespawnCrushPoolObject(engine::GameObject* despawnObj, float despawnTime);

  void onDespawned(engine::ObjectPool& pool) override;

  // A blocker object made from the board's template registry, placed on a slot, named and parented
  // under it, with its slot set; not attached yet (the caller initialises it and then attaches it
  // with Attach, so the board data receives its final kind). Null when the template or its blocker
  // is missing.
  static BlockInterface* Make(const std::string& templateName, const std::string& name, Slot* slot);
  // Slot.SetBlock(this) on the blocker's slot.
  void Attach();

 protected:
  void awake() override;
  // The once-per-event guard: false while the board event is the one the blocker was placed in or
  // last hit in; otherwise records the event and lets the hit through.
  bool TakeHitThisEvent();
  void RememberPlacedEvent();
  // The shared steps of leaving the slot (the caller destroys the object, with its own delay).
  void LeaveSlot(bool reenableSlotGravity);
  // The blocker's pictures (all of its sprite drawers, inactive ones included).
  void ShowSprites(bool show);
  // Writes the blocker's current kind into the board data (after a change of hit points).
  void WriteKind();
  // The animation controller's idle call for blockers that take turns: at once when every piece
  // plays, else each call one term later than the one before it in the same pass.
  void PlayIdleStaggered(AnimationProperty& prop);

 private:
  engine::Routine StaggeredIdle(AnimationProperty& prop);
};

}  // namespace game
