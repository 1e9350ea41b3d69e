/*
 * Rolls a 3x3 candy across the board in three stages: Rolling records the start and takes the
 * holds, preRollingProcess opens the starting block and spawns the visible candy, and
 * RollingProcess moves it step by step and cleans up. The stages pass on their data through
 * members such as the start cell, the rolling object and the list of trampled slots. Paint is
 * checked before the crushes it should affect, and a cell is closed to falling candies when the
 * block covers it and reopened when the block has passed. onDespawned releases whatever an
 * interrupted roll still holds.
 */
#include "game/board/combos/LargeCandyMixEffect.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/SlotGravity.h"
#include "game/board/SpawnStringBlock.h"
#include "game/board/SpawnStringEffect.h"
#include "game/foundation/SoundSFX.h"
#include "game/gamedata/MapData.h"
#include "game/level/GameMain.h"

namespace game {

namespace {

constexpr float kMakeLife = 0.5f;
constexpr float kMakeWait = 0.3f;
constexpr float kOpeningWait = 0.2f;
constexpr float kCrushEffectLife = 0.6f;
constexpr float kStepShakeStrength = 0.1f;
// The longest roll in cells, used for vertical rolls too; RollingProcess cuts it down to the
// board.
constexpr int kRun = MapData::MaxWidth;

// The 3x3 block in crush order: columns left to right, each from the top down.
constexpr LargeCandyMixEffect::Offset kBlock[] = {{-1, 1}, {-1, 0}, {-1, -1}, {0, 1}, {0, 0},
                                                  {0, -1}, {1, 1},  {1, 0},   {1, -1}};

}  // namespace

// Any side other than Top, Bottom or Left counts as Right, here and in TrailingEdge.
const LargeCandyMixEffect::Edge& LargeCandyMixEffect::LeadingEdge(Side side) {
  switch (side) {
    case Side::Top: return rollingMoveBlockOrderSideTop;
    case Side::Bottom: return rollingMoveBlockOrderSideBottom;
    case Side::Left: return rollingMoveBlockOrderSideLeft;
    default: return rollingMoveBlockOrderSideRight;
  }
}

// Entry k lies in the same row or column as entry k of the leading edge, so RollingProcess can
// walk both with one index. For Right, k = 0 gives {1, 1} ahead and {-1, 1} behind.
const LargeCandyMixEffect::Edge& LargeCandyMixEffect::TrailingEdge(Side side) {
  switch (side) {
    case Side::Top: return rollingMoveBlockOrderSideBottom;
    case Side::Bottom: return rollingMoveBlockOrderSideTop;
    case Side::Left: return rollingMoveBlockOrderSideRight;
    default: return rollingMoveBlockOrderSideLeft;
  }
}

void LargeCandyMixEffect::onSpawned(engine::ObjectPool& pool) {
  BombMixEffect::onSpawned(pool);
  size = 3;
  holdingSlotA.reset();
  holdingSlotB.reset();
  IsPaintedJelly = false;
  listTrampledSlotGravity.clear();
  objRollingCandy.reset();
  rollingSound = {};
  startSlotX = startSlotY = 0;
}

// Also runs after a finished roll, when the trampled list is already empty.
void LargeCandyMixEffect::onDespawned(engine::ObjectPool& pool) {
  // A roll cut short (the board rebuilt under it) gives back what it holds.
  rollingHold_.Lower();
  for (const auto& s : listTrampledSlotGravity)
    if (s) s->ResumeGravity();
  listTrampledSlotGravity.clear();
  rollingSound.stop();
  BombMixEffect::onDespawned(pool);
}

bool LargeCandyMixEffect::JellyLevel() { return MapData::main && MapData::main->target == GoalTarget::Jelly; }

// Passes on IsPaintedJelly as it stands at the call, so PaintFrom has to run first for the same
// cells.
void LargeCandyMixEffect::CrushCell(int x, int y) const {
  if (BoardManager* bm = BoardManager::main.get())
    bm->SlotCrush(x, y, false, ScoreType::Match3, true, 0, id, Side::Null, IsPaintedJelly, -1);
}

// Each slot is listed once. LetGo does not take it off again, so the list names the cells rolled
// over so far, not just those still closed.
void LargeCandyMixEffect::Trample(Slot* slot) {
  if (!slot) return;
  slot->PauseGravity(0);
  for (const auto& s : listTrampledSlotGravity)
    if (s == slot) return;
  listTrampledSlotGravity.emplace_back(slot);
}

void LargeCandyMixEffect::LetGo(Slot* slot) {
  if (slot) slot->ResumeGravity();
}

// Can only turn the flag on. Once it is set the scan is skipped, and the paint lasts for the rest
// of the roll.
void LargeCandyMixEffect::PaintFrom(int cx, int cy, const Offset* cells, size_t count) {
  BoardManager* bm = BoardManager::main.get();
  if (IsPaintedJelly || !JellyLevel() || !bm) return;
  for (size_t i = 0; i < count; ++i)
    if (Slot* s = bm->GetSlot(cx + cells[i].dx, cy + cells[i].dy); s && s->IsPaintedJelly) IsPaintedJelly = true;
}

// The start cell and its paint are read from the holder before ParentRemove takes the effect out
// of it. The two slots are kept so that preRollingProcess can resume their gravity.
void LargeCandyMixEffect::Rolling(Side sideDirection, Slot* a, Slot* b) {
  if (SlotForChip* holder = parentSlot.get(); holder && holder->slot) {
    startSlotX = holder->slot->x;
    startSlotY = holder->slot->y;
    IsPaintedJelly = holder->slot->IsPaintedJelly;
  }
  holdingSlotA = a;
  holdingSlotB = b;
  // Lowered at the end of RollingProcess, or in onDespawned if the roll is cut short.
  rollingHold_.Raise(&GameMain::rolling);
  ParentRemove();
  startRoutine(preRollingProcess(sideDirection));
  SoundSFX::PlayCap(SFXIndex::CandyBombStart);
  rollingSound = SoundSFX::Play(SFXIndex::CandyBombCandyBombMixRollingLoop);
}

engine::Routine LargeCandyMixEffect::preRollingProcess(Side sideDirection) {
  if (engine::GameObject* make = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::LargeCandyMake)) {
    make->transform().setPosition(transform().position() + engine::Vec3{0, 0, -1});
    BoardPools::Despawn(BoardPools::kBlocks, make, kMakeLife);
  }
  co_await engine::seconds(kMakeWait);
  LetGo(holdingSlotA.get());
  LetGo(holdingSlotB.get());
  ReleaseHeldCells();
  PaintFrom(startSlotX, startSlotY, kBlock, std::size(kBlock));
  co_await engine::nextFrame();
  BoardManager* bm = BoardManager::main.get();
  // Each cell is crushed first and then closed, so the starting block stays empty until the candy
  // has rolled off it.
  for (const Offset& o : kBlock) {
    const int x = startSlotX + o.dx, y = startSlotY + o.dy;
    CrushCell(x, y);
    if (bm) Trample(bm->GetSlot(x, y));
  }
  co_await engine::seconds(kOpeningWait);
  if (engine::GameObject* go = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::LargeCandyRolling)) {
    go->transform().setPosition(transform().position());
    go->transform().setLocalScale({1, 1, 1});
    objRollingCandy = go;
  }
  startRoutine(RollingProcess(sideDirection));
}

// The target is the last centre that keeps the whole block on the board. On a board 9 wide, a roll
// to the right from x = 2 ends at 7, five steps or 1 s later. stop means that the start already
// lies past that limit: from x = 8 the target would be 7, so the candy does not move.
engine::Routine LargeCandyMixEffect::RollingProcess(Side side) {
  engine::GameObject* roll = objRollingCandy.get();
  BoardManager* bm = BoardManager::main.get();
  if (!roll || !bm || !bm->boardData) co_return;
  const int width = bm->boardData->width, height = bm->boardData->height;
  int sx = startSlotX, sy = startSlotY, tx = sx, ty = sy;
  bool stop = false;
  float angle = 0;
  // The sprite points up at angle 0, and the other sides turn it from there.
  switch (side) {
    case Side::Top:
      ty = std::min(height - 2, ty + kRun);
      stop = sy > ty;
      break;
    case Side::Bottom:
      ty = std::max(1, ty - kRun);
      stop = sy < ty;
      angle = 180;
      break;
    case Side::Left:
      tx = std::max(1, tx - kRun);
      stop = sx < tx;
      angle = 90;
      break;
    default:
      tx = std::min(width - 2, tx + kRun);
      stop = sx > tx;
      angle = -90;
      break;
  }
  if (auto* sr = roll->getComponentInChildren<engine::SpriteRenderer>(true))
    sr->transform().setLocalEulerAngles({0, 0, angle});
  const Edge& leading = LeadingEdge(side);
  const Edge& trailing = TrailingEdge(side);
  // Only one of the coordinates differs from its target, so the path is straight. The rolling
  // object and the board are fetched anew around each wait, because either may have gone in the
  // meantime.
  while (!stop && (sx != tx || sy != ty)) {
    const int ox = sx, oy = sy;
    sx += tx > sx ? 1 : tx < sx ? -1 : 0;
    sy += ty > sy ? 1 : ty < sy ? -1 : 0;
    if ((roll = objRollingCandy.get()))
      engine::Tweens::move(roll->transform(), bm->GetSlotPosition(sx, sy) + engine::Vec3{0, 0, -1}, RollingMoveDelay)
          .setEase(engine::Ease::Linear);
    if (engine::Camera* cam = engine::Camera::main())
      engine::Tweens::shakePosition(cam->transform(), RollingMoveDelay, kStepShakeStrength, 10, 90, false, true);
    co_await engine::seconds(RollingMoveDelay);
    if (!(bm = BoardManager::main.get())) co_return;
    PaintFrom(sx, sy, leading.data(), leading.size());
    // Going right from x = 2 to 3, this crushes and closes column 4 and reopens column 1, which
    // leaves columns 2 to 4 closed under the candy.
    for (size_t k = 0; k < leading.size(); ++k) {
      CrushCell(sx + leading[k].dx, sy + leading[k].dy);
      LetGo(bm->GetSlot(ox + trailing[k].dx, oy + trailing[k].dy));
      Trample(bm->GetSlot(sx + leading[k].dx, sy + leading[k].dy));
    }
  }
  PaintFrom(sx, sy, kBlock, std::size(kBlock));
  co_await engine::nextFrame();
  if (!(bm = BoardManager::main.get())) co_return;
  // With stop set the candy never left its starting block, which was crushed before the roll, so
  // it is not crushed again. Only slots in the trampled list are resumed, since the others were
  // not closed by this roll.
  for (const Offset& o : kBlock) {
    const int x = sx + o.dx, y = sy + o.dy;
    if (!stop) CrushCell(x, y);
    Slot* s = bm->GetSlot(x, y);
    for (const auto& held : listTrampledSlotGravity)
      if (s && held == s) LetGo(s);
  }
  // The end effect falls back to this object's own position if the rolling candy has already gone.
  engine::Vec3 at = transform().position();
  if ((roll = objRollingCandy.get())) {
    at = roll->transform().position();
    BoardPools::Despawn(BoardPools::kBlocks, roll);
  }
  objRollingCandy.reset();
  // Emptied before the despawn below, so that onDespawned does not resume these cells a second
  // time.
  listTrampledSlotGravity.clear();
  SlotGravity::Reshading();
  if (engine::GameObject* fx = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::LargeCandyCrush)) {
    fx->transform().setPosition(at);
    BoardPools::Despawn(BoardPools::kGameEffect, fx, kCrushEffectLife);
  }
  rollingHold_.Lower();
  CountEvent();
  rollingSound.stop();
  SoundSFX::Play(SFXIndex::CandyBombCandyBombMixRollingEnd);
  BoardPools::Despawn(BoardPools::kBlocks, gameObject());
}

}  // namespace game
