/*
 * Clears a row and a column with two sweeps that run side by side. MixEffect claims the cell,
 * shuts the centre, starts both sweeps and polls their completion flags each frame before it
 * crushes the centre and gives everything back. The sweeps share nothing but the effect itself,
 * and each reports through its own flag.
 */
#include "game/board/combos/HVBombMixEffect.h"

#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/SpawnStringEffect.h"
#include "game/foundation/SoundSFX.h"

namespace game {

namespace {

constexpr float kFirstWait = 0.15f;
constexpr float kStep = 0.04f;
constexpr float kAfterSweeps = 0.12f;
constexpr float kCrushLife = 1.5f;

}  // namespace

void HVBombMixEffect::StartMixEffect() { startRoutine(MixEffect()); }

// The directions are taken by value because the routine outlives the call that builds them; done
// refers to a member of the effect. On a board 9 wide with sx = 2, steps 1 and 2 crush on both
// sides, 3 to 6 only on the right, and 7 and 8 find nothing and cost no time. Without a board the
// extent is 0 and done is set at once.
engine::Routine HVBombMixEffect::Sweep(int sx, int sy, Direction first, Direction second, bool isPaintJelly,
                                       bool& done) {
  done = false;
  BoardManager* bm = BoardManager::main.get();
  const int extent = !bm || !bm->boardData ? 0 : first.dx != 0 ? bm->boardData->width : bm->boardData->height;
  for (int i = 1; i < extent; ++i) {
    bool crushed = false;
    for (const Direction& d : {first, second}) {
      const int x = sx + d.dx * i, y = sy + d.dy * i;
      if (!OnBoard(x, y)) continue;
      CrushAsItem(x, y, d.side, isPaintJelly);
      crushed = true;
    }
    // Only steps that find a cell on the board take time.
    if (crushed) co_await engine::seconds(kStep);
  }
  done = true;
}

engine::Routine HVBombMixEffect::RemoveHLine(int x, int y, bool isPaintJelly) {
  return Sweep(x, y, {-1, 0, Side::Left}, {1, 0, Side::Right}, isPaintJelly, isCompleteHLine);
}

engine::Routine HVBombMixEffect::RemoveVLine(int x, int y, bool isPaintJelly) {
  // Top is +1 in y, so rows count upwards.
  return Sweep(x, y, {0, 1, Side::Top}, {0, -1, Side::Bottom}, isPaintJelly, isCompleteVLine);
}

engine::Routine HVBombMixEffect::MixEffect() {
  while (!parentSlot) co_await engine::nextFrame();
  const Cell cell = BeginWork();
  sx = cell.x;
  sy = cell.y;
  // Only the visuals depend on id; the crushing below runs either way.
  if (id != -1) {
    engine::GameObject* fx = ShowEffect(isCandyMix ? SpawnStringEffect::GetSpawnEffectObjectSmallCandyHVMixRemove(id)
                                                   : SpawnStringEffect::GetSpawnEffectObjectHVBombMixCrush(),
                                        kCrushLife);
    LayAcrossBoard(fx, "Row", false);
    LayAcrossBoard(fx, "Column", true);
  }
  SoundSFX::Play(SFXIndex::HVBombMix);
  // The centre cell stays empty and closed while the lines go.
  engine::Ref<Slot> centre = parentSlot->slot;
  if (Slot* s = centre.get()) s->PauseGravity(0);
  if (!isCandyMix) ParentRemove();
  co_await engine::seconds(kFirstWait);
  // Cleared before the sweeps start: a flag left from an earlier use would end the wait too soon,
  // and clearing after the start could wipe out a sweep that had already finished.
  isCompleteHLine = isCompleteVLine = false;
  startRoutine(RemoveHLine(sx, sy, cell.jelly));
  startRoutine(RemoveVLine(sx, sy, cell.jelly));
  while (!isCompleteHLine || !isCompleteVLine) co_await engine::nextFrame();
  co_await engine::seconds(kAfterSweeps);
  IsMatching(false);
  FinalCrush(sx, sy, ScoreType::MixItem4x1to4x1);
  if (!isCandyMix) ParentRemove();
  destroingLock = false;
  // Matches the PauseGravity above, and comes after FinalCrush so that nothing falls into the
  // centre before it has been crushed.
  if (Slot* s = centre.get()) s->ResumeGravity();
  ReleaseHeldCells();
  BoardPools::Despawn(BoardPools::kBlocks, gameObject());
}

}  // namespace game
