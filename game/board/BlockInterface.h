#pragma once
#include <string>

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

  // Marks the blocker as leaving and clears its cell in the board data (the slot's own link stays).
  void Crush();
  engine::GameObject* GetCrushPoolObject();
  void DespawnCrushPoolObject(engine::GameObject* despawnObj, float despawnTime);

  void onDespawned(engine::ObjectPool& pool) override;

 protected:
  void awake() override;
  // The once-per-event guard: false while the board event is the one the blocker was placed in or
  // last hit in; otherwise records the event and lets the hit through.
  bool TakeHitThisEvent();
  void RememberPlacedEvent();
  // The shared steps of leaving the slot (the caller destroys the object, with its own delay).
  void LeaveSlot(bool reenableSlotGravity);
};

}  // namespace game
