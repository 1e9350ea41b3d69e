#pragma once
#include <vector>

#include "engine/audio/SoundHandle.h"
#include "game/board/combos/BombMixEffect.h"
#include "game/board/combos/DropLockHold.h"
#include "game/level/BusyHold.h"

namespace game {

// The rolling small candy: a candy chip gone off rolls in a straight line, a cell every 0.2 s for up
// to nine cells, crushing each cell it enters. It stops in front of a hole or an uncrushable cell,
// drops into a pocket, and turns into a large candy when it meets a free candy chip. The effect
// never sits in a holder while it rolls; a visual block does the rolling.
class SmallCandyMixEffect : public BombMixEffect {
 public:
  static constexpr float slotDropLockTime = 0.2f;
  static constexpr float RollingMoveDelay = 0.2f;

  bool isAfterEffect = false;
  bool IsPaintedJelly = false;
  engine::Ref<Slot> lastPositionSlot;
  std::vector<engine::Ref<Slot>> listTrampledSlotGravity;
  engine::Ref<engine::GameObject> objMixAddEffect;
  engine::Ref<engine::GameObject> objRollingCandy;
  engine::SoundHandle rollingSound;
  engine::Ref<Slot> startSlot;
  int startSlotX = 0;
  int startSlotY = 0;

  const char* typeName() const override { return "SmallCandyMixEffect"; }

  // The start of a combination with a special: the make visual, a wait with every drop held, the roll.
  virtual void CreateMix(Side sideDirection);
  engine::Routine WaitCreateMix(float waitTime, Side sideDirection);
  void Rolling(Side sideDirection);
  engine::Routine RollingProcess(Side sideDirection);
  engine::Routine ChangeLargeCandy(Side sideDirection, Slot* toSlot, Slot* fromSlot);
  engine::Routine WaitRollingNextFrame(Side sideDirection);
  virtual void AfterRollingObjectCreate() {}
  virtual void RemoveEffect();
  virtual void EndRolling();

  void onSpawned(engine::ObjectPool& pool) override;
  void onDespawned(engine::ObjectPool& pool) override;

  // Where a candy chip crushed from `crushDir` rolls: across a straight crush (either way), along a
  // diagonal one, any straight side for a crush without direction.
  static Side RollSideForCrush(Side crushDir);
  // Takes a small candy from the pool into the cell (x, y) at `position` and starts its roll.
  static SmallCandyMixEffect* RollFrom(int x, int y, engine::Vec3 position, Side side);

 protected:
  // The make visual of a combination and how long the start waits for it.
  struct Make {
    engine::GameObject* fx = nullptr;
    float life = 0;
    float wait = 0;
  };
  virtual Make MakeEffect() { return {}; }
  // Makes the visual ride on the rolling candy (a little in front of it).
  void AttachToRollingCandy(engine::GameObject* fx);
  // The base removal of the rolling visuals, which the after-effects run before their special.
  void RemoveRollingVisuals();
  // The base end: held cells fall again, the sound stops, the effect goes back to its pool.
  void EndRollingBase();
  // The candy's colour as a visual index, or -1 when it has none.
  int Colour() const { return id >= 0 && id < 6 ? id : -1; }

  // Where the rolling candy was when its visuals went.
  engine::Vec3 rollingPosition_{};

 private:
  void CrushCell(int x, int y) const;
  void HoldCell(Slot* slot, bool endless);
  // Ends the roll (`rolling` falls once, an event is counted).
  void StopRolling();

  BusyHold rollingHold_;
  DropLockHold makeDropLock_;
};

}  // namespace game
