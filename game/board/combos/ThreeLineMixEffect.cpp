#include "game/board/combos/ThreeLineMixEffect.h"

#include "game/board/BoardManager.h"
#include "game/board/SpawnStringEffect.h"
#include "game/foundation/SoundSFX.h"

namespace game {

namespace {

constexpr float kCrushLife = 1.6f;
constexpr float kFirstWait = 0.3f;
constexpr float kStep = 0.05f;

}  // namespace

void ThreeLineMixEffect::StartMixEffect() { startRoutine(MixEffect()); }

engine::Routine ThreeLineMixEffect::MixEffect() {
  while (!parentSlot) co_await engine::nextFrame();
  const Cell cell = BeginWork();
  if (id != -1)
    LayAcrossBoard(ShowEffect(SpawnStringEffect::GetSpawnEffectObject(CrushEffect()), kCrushLife), "Lines", Vertical());
  SoundSFX::Play(SFXIndex::HVBombSimpleBombMix);
  co_await engine::seconds(kFirstWait);
  BoardManager* bm = BoardManager::main.get();
  const bool vertical = Vertical();
  const int steps = !bm || !bm->boardData ? 0 : vertical ? bm->boardData->height : bm->boardData->width;
  // Along the axis: the lines run from `along` outwards both ways; across it, the three lines.
  const int along = vertical ? cell.y : cell.x, across = vertical ? cell.x : cell.y;
  const Side back = vertical ? Side::Top : Side::Left, forth = vertical ? Side::Bottom : Side::Right;
  // Horizontally the left cell goes first, vertically the upper one.
  const int backSign = vertical ? 1 : -1;
  auto crush = [&](int a, int line, Side side) {
    const int x = vertical ? line : a, y = vertical ? a : line;
    if (OnBoard(x, y)) CrushAsItem(x, y, side, cell.jelly);
  };
  for (int i = 0; i < steps; ++i) {
    for (int line = across - 1; line <= across + 1; ++line) {
      if (line == across && i == 0) continue;
      crush(along + backSign * i, line, back);
      if (i > 0) crush(along - backSign * i, line, forth);
    }
    // Every step takes its time, also where it finds no cell.
    co_await engine::seconds(kStep);
  }
  FinalCrush(cell.x, cell.y, ScoreType::MixItem4x1to3x3);
  Finish();
}

}  // namespace game
