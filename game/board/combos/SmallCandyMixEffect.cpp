/*
 * Rolls a small candy in a straight line over the board and crushes the cells it passes. CreateMix
 * plays the opening and waits, Rolling takes the effect out of its cell and makes the moving
 * picture, and RollingProcess steps from cell to cell until the edge, a cell it can't enter, a
 * pocket or another candy chip ends the roll. Each ending calls StopRolling, RemoveEffect and
 * EndRolling in that order, and subclasses change the last two. Cells held without a time limit
 * are kept in listTrampledSlotGravity and are resumed at the end or on despawn.
 */
#include "game/board/combos/SmallCandyMixEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/CandyChip.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/SlotGravity.h"
#include "game/board/SpawnStringBlock.h"
#include "game/board/SpawnStringEffect.h"
#include "game/board/blockers/Pocket.h"
#include "game/board/combos/LargeCandyMixEffect.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/Utils.h"
#include "game/gamedata/MapData.h"
#include "game/level/GameMain.h"

namespace game {

namespace {

constexpr float kCrushEffectLife = 0.6f;
constexpr float kMeetShakeStrength = 3;

// Whether a roll toward `side` runs against the way candies fall in the cell: then the cell stays
// closed until the roll ends, or candies would fall in under the candy's path.
bool AgainstDrop(Side side, DropDirection drop) {
  // A roll across or along the fall returns false, and HoldCell then pauses the cell only for a
  // set time.
  return (drop == DropDirection::Down && side == Side::Top) || (drop == DropDirection::Right && side == Side::Left) ||
         (drop == DropDirection::Left && side == Side::Right) || (drop == DropDirection::Up && side == Side::Bottom);
}

int StepToward(int from, int to) { return from < to ? from + 1 : from > to ? from - 1 : from; }

}  // namespace

Side SmallCandyMixEffect::RollSideForCrush(Side crushDir) {
  // Drawn before the switch, so a random number is used up even for the cases that ignore it.
  const bool coin = engine::Random::range(0, 2) == 0;
  switch (crushDir) {
    case Side::Top:
    case Side::Bottom:
      // The roll leaves at a right angle to the crush that set it off.
      return coin ? Side::Right : Side::Left;
    case Side::Right:
    case Side::Left:
      return coin ? Side::Top : Side::Bottom;
    case Side::Null:
      return Utils::straightSides[static_cast<size_t>(engine::Random::range(0, 4))];
    default:
      return crushDir;
  }
}

SmallCandyMixEffect* SmallCandyMixEffect::RollFrom(int x, int y, engine::Vec3 position, Side side) {
  BoardManager* bm = BoardManager::main.get();
  Slot* slot = bm ? bm->GetSlot(x, y) : nullptr;
  engine::GameObject* go = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::SmallCandyMixEffect);
  auto* effect = go ? go->getComponent<SmallCandyMixEffect>() : nullptr;
  if (!effect || !slot) {
    BoardPools::Despawn(BoardPools::kBlocks, go);
    return nullptr;
  }
  // Rolling finds its start cell through the holder, so the effect has to enter the cell first,
  // though it leaves again during that call.
  slot->SetChip(effect);
  effect->transform().setPosition(position + engine::Vec3{0, 0, -1});
  effect->Rolling(side);
  return effect;
}

// The object is pooled, so whatever the last roll left in these fields is cleared before the next
// one.
void SmallCandyMixEffect::onSpawned(engine::ObjectPool& pool) {
  BombMixEffect::onSpawned(pool);
  isAfterEffect = false;
  IsPaintedJelly = false;
  lastPositionSlot.reset();
  listTrampledSlotGravity.clear();
  objMixAddEffect.reset();
  objRollingCandy.reset();
  rollingSound = {};
  startSlot.reset();
  startSlotX = startSlotY = 0;
}

void SmallCandyMixEffect::onDespawned(engine::ObjectPool& pool) {
  // A roll cut short (the board rebuilt under it) gives back what it holds.
  rollingHold_.Lower();
  makeDropLock_.Lower();
  // After a normal end EndRollingBase has already emptied the list, so no cell is resumed twice.
  for (const auto& s : listTrampledSlotGravity)
    if (s) s->ResumeGravity();
  listTrampledSlotGravity.clear();
  rollingSound.stop();
  BombMixEffect::onDespawned(pool);
}

void SmallCandyMixEffect::CreateMix(Side sideDirection) {
  const Make make = MakeEffect();
  if (make.fx) {
    make.fx->transform().setPosition(transform().position() + engine::Vec3{0, 0, -1});
    BoardPools::Despawn(BoardPools::kGameEffect, make.fx, make.life);
  }
  startRoutine(WaitCreateMix(make.wait, sideDirection));
}

engine::Routine SmallCandyMixEffect::WaitCreateMix(float waitTime, Side sideDirection) {
  // The hold is a member, not a local of the routine, so that onDespawned can lower it if the wait
  // is cut short.
  makeDropLock_.Raise();
  co_await engine::seconds(waitTime);
  makeDropLock_.Lower();
  Rolling(sideDirection);
}

void SmallCandyMixEffect::CrushCell(int x, int y) const {
  if (BoardManager* bm = BoardManager::main.get())
    bm->SlotCrush(x, y, false, ScoreType::ChipCrushByItemBlock, true, 0, id, Side::Null, IsPaintedJelly, -1);
}

void SmallCandyMixEffect::HoldCell(Slot* slot, bool endless) {
  if (!slot) return;
  if (!endless) {
    slot->PauseGravity(slotDropLockTime);
    return;
  }
  // A pause of 0 has no end of its own, so the slot must go on the list to be resumed later.
  slot->PauseGravity(0);
  // Each slot is listed once, which gives one ResumeGravity per slot however often it was held.
  for (const auto& s : listTrampledSlotGravity)
    if (s == slot) return;
  listTrampledSlotGravity.emplace_back(slot);
}

void SmallCandyMixEffect::Rolling(Side sideDirection) {
  SlotForChip* holder = parentSlot.get();
  if (Slot* s = holder ? holder->slot.get() : nullptr) {
    startSlot = s;
    startSlotX = s->x;
    startSlotY = s->y;
    HoldCell(s, sideDirection == Side::Top);
    IsPaintedJelly = s->IsPaintedJelly;
    const GameMain* gm = GameMain::main.get();
    const bool cpuTurn = MapData::main && MapData::main->target == GoalTarget::RescueVS && gm &&
                         gm->currentTurn == VSTurn::CPU;
    // The start cell is spared when it has a blocker, and during the CPU's turn in a RescueVS
    // level.
    if (!s->GetBlock() && !cpuTurn) CrushCell(s->x, s->y);
  }
  // From here the effect is in no cell: it only drives the roll, while the separate picture object
  // does the moving.
  ParentRemove();
  if (engine::GameObject* go = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::SmallCandyRolling)) {
    go->transform().setPosition(transform().position());
    objRollingCandy = go;
    // Comes after objRollingCandy is set, because subclasses attach their effects to that picture.
    AfterRollingObjectCreate();
  }
  SoundSFX::PlayCap(SFXIndex::CandyBombStart);
  rollingSound = SoundSFX::PlayCap(SFXIndex::CandyBombRollingLoop);
  // Lowered by StopRolling, or by onDespawned when the roll doesn't get that far.
  rollingHold_.Raise(&GameMain::rolling);
  startRoutine(RollingProcess(sideDirection));
}

void SmallCandyMixEffect::StopRolling() {
  rollingHold_.Lower();
  CountEvent();
}

engine::Routine SmallCandyMixEffect::RollingProcess(Side side) {
  BoardManager* bm = BoardManager::main.get();
  // The offsets also give the picture's angle: Right (1, 0) makes atan2(-1, 0) = -90 degrees, Left
  // 90, Top 0 and Bottom 180.
  const int dx = Utils::SideOffsetX(side), dy = Utils::SideOffsetY(side);
  int sx = startSlotX, sy = startSlotY;
  int tx = sx, ty = sy;
  if (bm && bm->boardData) {
    const int run = MapData::MaxWidth;
    // Aims a full run ahead and clamps to the board: from column 3 on a board 9 wide, a run of 5
    // or more to the right ends at column 8.
    tx = std::clamp(sx + dx * run, 0, bm->boardData->width - 1);
    ty = std::clamp(sy + dy * run, 0, bm->boardData->height - 1);
  }
  // The picture is drawn rolling upward; it turns to face the roll.
  if (engine::GameObject* roll = objRollingCandy.get())
    if (auto* sr = roll->getComponentInChildren<engine::SpriteRenderer>(true))
      sr->transform().setLocalEulerAngles(
          {0, 0, static_cast<float>(std::atan2(-dx, dy) * 180 / std::numbers::pi)});
  while (bm && (sx != tx || sy != ty)) {
    const int nx = StepToward(sx, tx), ny = StepToward(sy, ty);
    // Kept as a Ref because it is used again after the wait below, when the slot may be gone.
    engine::Ref<Slot> next(bm->GetSlot(nx, ny));
    // Tested before the move, so the candy stops in the cell in front of the obstacle.
    if (!next || !next->canBeCrush) break;
    Chip* chip = next->GetChip();
    // A candy chip under a blocker doesn't count as a meeting; its cell is rolled over and crushed
    // like the others.
    if (auto* candy = dynamic_cast<CandyChip*>(chip); candy && !next->GetBlock()) {
      candy->CrushCandyChip();
      // Nothing falls into the meeting cell before the large candy takes it; it lets the cell go.
      next->PauseGravity(0);
      startSlotX = nx;
      startSlotY = ny;
      // The rest runs in its own routine a frame later. StopRolling is called there, so the roll
      // still counts as going on until then.
      startRoutine(ChangeLargeCandy(side, next.get(), next.get()));
      if (engine::Camera* cam = engine::Camera::main())
        engine::Tweens::shakePosition(cam->transform(), RollingMoveDelay, kMeetShakeStrength, 10, 90, false, true);
      co_return;
    }
    if (auto* pocket = dynamic_cast<Pocket*>(next->GetBlock())) {
      pocket->GoalIn(side);
      // The roll ends in the pocket's cell without crushing it, and an after-effect will go off
      // there.
      lastPositionSlot = next;
      StopRolling();
      RemoveEffect();
      EndRolling();
      co_return;
    }
    sx = nx;
    sy = ny;
    if (engine::GameObject* roll = objRollingCandy.get())
      engine::Tweens::move(roll->transform(), bm->GetSlotPosition(sx, sy) + engine::Vec3{0, 0, -1}, RollingMoveDelay)
          .setEase(engine::Ease::Linear);
    // As long as the tween, so the steps join into one even motion and the cell is crushed on
    // arrival.
    co_await engine::seconds(RollingMoveDelay);
    // The board may have been rebuilt under the roll meanwhile.
    bm = BoardManager::main.get();
    Slot* cell = next.get();
    if (!cell || !bm) break;
    // Once picked up, the jelly stays for the rest of the roll: if the third cell is the first to
    // have it, the third and all later cells are crushed with it, the earlier ones without.
    if (cell->IsPaintedJelly) IsPaintedJelly = true;
    CrushCell(sx, sy);
    HoldCell(cell, AgainstDrop(side, cell->dropDirection));
  }
  lastPositionSlot.reset();
  // Looked up afresh by its coordinates, as the board may have been replaced since the slot was
  // last read.
  if (bm) lastPositionSlot = bm->GetSlot(sx, sy);
  StopRolling();
  SoundSFX::PlayCap(SFXIndex::CandyBombRemove);
  RemoveEffect();
  EndRolling();
}

engine::Routine SmallCandyMixEffect::WaitRollingNextFrame(Side sideDirection) {
  // Starts only the stepping, so the start cell and the picture must already be set up.
  co_await engine::nextFrame();
  startRoutine(RollingProcess(sideDirection));
}

engine::Routine SmallCandyMixEffect::ChangeLargeCandy(Side sideDirection, Slot* toSlot, Slot* fromSlot) {
  // Taken as Refs before the wait, since either slot may be gone a frame later.
  engine::Ref<Slot> to = toSlot, from = fromSlot;
  co_await engine::nextFrame();
  lastPositionSlot = to;
  StopRolling();
  RemoveEffect();
  // This can give the effect back to the pool, so the code below uses only locals and static
  // calls.
  EndRolling();
  Slot* at = to.get();
  engine::GameObject* go = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::LargeCandyMixEffect);
  auto* large = go ? go->getComponent<LargeCandyMixEffect>() : nullptr;
  if (!large || !at) {
    BoardPools::Despawn(BoardPools::kBlocks, go);
    co_return;
  }
  // A piece that stays in the cell (a bring-down piece, a chip inside a blocker) goes back after.
  Chip* kept = at->GetChip();
  const bool keep = kept && (kept->chipType == ChipType::BringDown ||
                             (at->GetBlock() && MapData::IsBlockTypeIncludingChip(at->GetBlock()->blockType)));
  // A Ref, so that a piece that is gone by the time the large candy's Rolling returns isn't put
  // back.
  engine::Ref<Chip> remembered;
  if (keep) remembered = kept;
  at->SetChip(large);
  large->transform().setLocalPosition({0, 0, 0});
  large->Rolling(sideDirection, at, from.get());
  if (Chip* c = remembered.get()) at->SetChip(c);
}

void SmallCandyMixEffect::AttachToRollingCandy(engine::GameObject* fx) {
  engine::GameObject* roll = objRollingCandy.get();
  if (!fx) return;
  if (!roll) {
    // The effect is handed over to this method, so with no picture to carry it, it has to be
    // returned here.
    BoardPools::Despawn(BoardPools::kGameEffect, fx);
    return;
  }
  fx->transform().setParent(&roll->transform(), false);
  fx->transform().setLocalPosition({0, 0, -2});
  objMixAddEffect = fx;
}

void SmallCandyMixEffect::RemoveRollingVisuals() {
  // Goes back before the picture it is parented to, so that the two are returned to their own
  // pools separately.
  if (engine::GameObject* add = objMixAddEffect.get()) BoardPools::Despawn(BoardPools::kGameEffect, add);
  objMixAddEffect.reset();
  if (engine::GameObject* roll = objRollingCandy.get()) {
    // Saved while the picture still exists; subclasses place their special here after it is gone.
    rollingPosition_ = roll->transform().position();
    if (engine::GameObject* fx = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::CandyCrush)) {
      fx->transform().setPosition(roll->transform().position());
      BoardPools::Despawn(BoardPools::kGameEffect, fx, kCrushEffectLife);
    }
    BoardPools::Despawn(BoardPools::kBlocks, roll);
  }
  objRollingCandy.reset();
}

void SmallCandyMixEffect::RemoveEffect() { RemoveRollingVisuals(); }

void SmallCandyMixEffect::EndRollingBase() {
  for (const auto& s : listTrampledSlotGravity)
    if (s) s->ResumeGravity();
  listTrampledSlotGravity.clear();
  rollingSound.stop();
  SlotGravity::Reshading();
  BoardPools::Despawn(BoardPools::kBlocks, gameObject());
}

// Kept apart from EndRollingBase so that a subclass can empty this override and call the base
// version later, when its own work is over.
void SmallCandyMixEffect::EndRolling() { EndRollingBase(); }

}  // namespace game
