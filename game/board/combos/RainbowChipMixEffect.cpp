/*
 * Runs a timed sweep over the pieces of one colour. A single coroutine settles the effect in its
 * cell, shows the glow if asked to, picks and shuffles the targets and then throws at them one at
 * a time. Each throw schedules a delayed crush timed to the flight of its sparkle, so the crushes
 * overlap the throws that follow. Matching is flagged and drops are held before the targets are
 * picked, and the hold is lowered only after the last throw and a pause.
 */
#include "game/board/combos/RainbowChipMixEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/SpawnStringEffect.h"
#include "game/board/combos/ComboBeam.h"
#include "game/board/combos/DropLockHold.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/Utils.h"

namespace game {

namespace {

constexpr float kBeforeTargets = 0.1f;
constexpr float kThrowInterval = 0.1f;
constexpr float kHoldAfterLastThrow = 1.0f;

// Every transform of the sparkle, its own included, grows and shrinks together.
void ScaleAll(engine::GameObject& root, engine::Vec3 to, float duration, float delay, engine::Ease ease) {
  // ThrowAt calls this twice, with delays of 0 and t / 2, so on each transform the second tween
  // starts as the first one ends.
  engine::Tweens::scale(root.transform(), to, duration).setDelay(delay).setEase(ease);
  for (size_t i = 0; i < root.childCount(); ++i) ScaleAll(*root.child(i), to, duration, delay, ease);
}

// Works without a tween: a pooled sparkle may still have the scale its last flight ended with, and
// the growing has to start from a known size.
void SetScaleAll(engine::GameObject& root, engine::Vec3 scale) {
  root.transform().setLocalScale(scale);
  for (size_t i = 0; i < root.childCount(); ++i) SetScaleAll(*root.child(i), scale);
}

}  // namespace

// Linear up to 11 cells, then flat: 0 cells take 0.6 s, 5.5 cells 0.95 s, 11 or more 1.3 s.
float RainbowChipMixEffect::ThrowTime(float cells) { return 0.6f + 0.7f * std::min(cells / 11.f, 1.f); }

// Same cap as the flight time: 0.6 at 0 cells, 1.2 at 5.5 cells, 1.8 from 11 cells on.
float RainbowChipMixEffect::ThrowPeakScale(float cells) { return 0.6f + 1.2f * std::min(cells / 11.f, 1.f); }

void RainbowChipMixEffect::StartMixEffect() { startRoutine(MixEffect(true)); }

void RainbowChipMixEffect::StartMixEffectWithoutRainbowEffect() { startRoutine(MixEffect(false)); }

std::vector<engine::Ref<SlotForChip>> RainbowChipMixEffect::CollectTargets(int& colour) const {
  // Specials of the colour are targets like plain candies; an effect made by a swap carries the
  // colour itself, so its own cell is one of them.
  const std::vector<Chip*> candidates = Candidates([](const Chip&) { return true; });
  // Set even when no holder is found, because the caller needs the colour for the beams.
  colour = targetId == -1 ? MostCommonColour(candidates) : targetId;
  return HoldersOf(candidates, colour);
}

void RainbowChipMixEffect::ThrowAt(SlotForChip& target, int sx, int sy, bool paintJelly, int colour) {
  Chip* chip = target.GetChip();
  Slot* cell = target.slot.get();
  BoardManager* bm = BoardManager::main.get();
  // The throws are spread over time, so a target may have lost its chip since the list was built;
  // it is then passed over.
  if (!chip || !cell || !bm) return;
  // Straight-line distance: 3 columns and 4 rows away is 5 cells, which gives a flight of about
  // 0.92 s.
  const float cells = std::hypot(static_cast<float>(cell->x - sx), static_cast<float>(cell->y - sy));
  const float t = ThrowTime(cells);
  const float peak = ThrowPeakScale(cells);
  if (engine::GameObject* fx = SpawnStringEffect::GetSpawnEffectObjectRainbowThrow()) {
    fx->transform().setPosition(transform().position());
    SoundSFX::PlayCap(SFXIndex::RainbowBombThrowEffect);
    engine::Tweens::move(fx->transform(), chip->transform().position(), t).setEase(engine::Ease::InOutCubic);
    SetScaleAll(*fx, Chip::baseScale);
    ScaleAll(*fx, {peak, peak, peak}, t / 2, 0, engine::Ease::InCubic);
    ScaleAll(*fx, {0.6f, 0.6f, 0.6f}, t / 2, t / 2, engine::Ease::Linear);
    BoardPools::Despawn(BoardPools::kGameEffect, fx, t);
    ComboBeam::Shoot(transform().position(), &fx->transform(), chip->transform().position(),
                     ComboBeam::CandyColour(colour), t + 0.2f);
  }
  // Stands outside the branch above, so the piece is crushed after t seconds even when no sparkle
  // could be had.
  bm->DelaySlotCrush(t, cell->x, cell->y, true, ScoreType::ChipCrushByItemBlock, true, 0, targetId, Side::Null,
                     paintJelly, -1);
  SoundSFX::Play(SFXIndex::RainbowBombDamagedBlock, false, t);
}

engine::Routine RainbowChipMixEffect::MixEffect(bool withRainbowUse) {
  while (!parentSlot) co_await engine::nextFrame();
  const Cell cell = Settle();
  // The sweep keeps the board from deciding anything (next turn, hint, result) until it is over.
  IsMatching(true);
  if (withRainbowUse) ShowRainbowUse();
  CountEvent();
  DropLockHold dropLock;
  dropLock.Raise();
  co_await engine::seconds(kBeforeTargets);
  int colour = 0;
  std::vector<engine::Ref<SlotForChip>> targets = CollectTargets(colour);
  CountEvent();
  Utils::Shuffle(&targets);
  StartLoopSound();
  for (const auto& target : targets) {
    // The list holds Refs because a holder can be gone by the time its turn comes; its interval is
    // waited out all the same.
    if (target) ThrowAt(*target, cell.x, cell.y, cell.jelly, colour);
    co_await engine::seconds(kThrowInterval);
  }
  co_await engine::seconds(kHoldAfterLastThrow);
  StopLoopSound();
  SoundSFX::Play(SFXIndex::RainbowBombEnd);
  dropLock.Lower();
  // An effect made by a rolling candy only points at the holder and never entered it, so it has
  // nothing to leave.
  if (!isCandyMix) ParentRemove();
  FinalCrush(cell.x, cell.y, ScoreType::Match3);
  GiveBackRainbowUse();
  Finish();
}

}  // namespace game
