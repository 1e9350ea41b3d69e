#pragma once
#include <array>
#include <vector>

#include "engine/audio/SoundHandle.h"
#include "game/board/combos/BombMixEffect.h"
#include "game/level/BusyHold.h"

namespace game {

// The rolling large candy: a 3x3 candy that rolls straight, a cell every 0.2 s for up to nine cells,
// crushing the three cells of its leading edge at each step and the whole block where it starts and
// where it stops. Holes, blockers and pockets do not stop it; it keeps one cell from the board's edge.
// The cells under it stay closed while it passes and fall again behind it.
class LargeCandyMixEffect : public BombMixEffect {
 public:
  struct Offset {
    int dx;
    int dy;
  };
  using Edge = std::array<Offset, 3>;
  static constexpr Edge rollingMoveBlockOrderSideRight{{{1, 1}, {1, 0}, {1, -1}}};
  static constexpr Edge rollingMoveBlockOrderSideLeft{{{-1, 1}, {-1, 0}, {-1, -1}}};
  static constexpr Edge rollingMoveBlockOrderSideTop{{{-1, 1}, {0, 1}, {1, 1}}};
  static constexpr Edge rollingMoveBlockOrderSideBottom{{{-1, -1}, {0, -1}, {1, -1}}};
  static constexpr float RollingMoveDelay = 0.2f;

  engine::Ref<Slot> holdingSlotA;
  engine::Ref<Slot> holdingSlotB;
  bool IsPaintedJelly = false;
  std::vector<engine::Ref<Slot>> listTrampledSlotGravity;
  engine::Ref<engine::GameObject> objRollingCandy;
  engine::SoundHandle rollingSound;
  int size = 3;
  int startSlotX = 0;
  int startSlotY = 0;

  const char* typeName() const override { return "LargeCandyMixEffect"; }

  void Rolling(Side sideDirection, Slot* holdingSlotA, Slot* holdingSlotB);
  engine::Routine preRollingProcess(Side sideDirection);
  engine::Routine RollingProcess(Side sideDirection);

  void onSpawned(engine::ObjectPool& pool) override;
  void onDespawned(engine::ObjectPool& pool) override;

  // The leading edge of a roll toward `side` and its mirror, the trailing edge.
  static const Edge& LeadingEdge(Side side);
  static const Edge& TrailingEdge(Side side);

 private:
  void CrushCell(int x, int y) const;
  void Trample(Slot* slot);
  void LetGo(Slot* slot);
  // On a jelly level, once a painted cell lies under the candy every later crush paints.
  void PaintFrom(int cx, int cy, const Offset* cells, size_t count);
  static bool JellyLevel();

  BusyHold rollingHold_;
};

}  // namespace game
