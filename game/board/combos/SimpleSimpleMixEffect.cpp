/*
 * Crushes the 5x5 square around the effect's cell in one go, without a wait between cells, and
 * gives each crush a side that points away from the centre. A second later it crushes its own cell
 * a last time and ends.
 */
#include "game/board/combos/SimpleSimpleMixEffect.h"

#include <cstdlib>

#include "engine/core/Random.h"
#include "game/board/SpawnStringEffect.h"
#include "game/foundation/SoundSFX.h"

namespace game {

namespace {

// Cells each way from the centre: 2 * 2 + 1 = 5 a side. Cells off the board are skipped, so in a
// corner 9 of the 25 remain.
constexpr int kReach = 2;
constexpr float kHold = 1.0f;
constexpr float kBlastLife = 1.2f;

}  // namespace

void SimpleSimpleMixEffect::StartMixEffect() { startRoutine(MixEffect()); }

Side SimpleSimpleMixEffect::FindRollingDirection(int x, int y) {
  // The larger offset decides: (2, 1) gives Right and (-1, 2) gives Top. On a diagonal such as (1,
  // -1) the draw picks Right or Bottom, and the centre gives Null either way.
  const Side horizontal = x > 0 ? Side::Right : x < 0 ? Side::Left : Side::Null;
  const Side vertical = y > 0 ? Side::Top : y < 0 ? Side::Bottom : Side::Null;
  if (std::abs(x) == std::abs(y)) return engine::Random::range(0, 2) == 0 ? horizontal : vertical;
  return std::abs(x) < std::abs(y) ? vertical : horizontal;
}

engine::Routine SimpleSimpleMixEffect::MixEffect() {
  while (!parentSlot) co_await engine::nextFrame();
  const Cell cell = BeginWork();
  sx = cell.x;
  sy = cell.y;
  ShowEffect(SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::BombBombMixCrush), kBlastLife);
  SoundSFX::Play(SFXIndex::SimpleSimpleBombMix);
  // The centre is part of the square: the effect meets itself there as the cell's chip.
  for (int dy = -kReach; dy <= kReach; ++dy)
    for (int dx = -kReach; dx <= kReach; ++dx)
      if (OnBoard(sx + dx, sy + dy)) CrushAsItem(sx + dx, sy + dy, FindRollingDirection(dx, dy), cell.jelly);
  co_await engine::seconds(kHold);
  FinalCrush(sx, sy, ScoreType::MixItem3x3to3x3);
  Finish();
}

}  // namespace game
