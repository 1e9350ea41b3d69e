#include "game/board/combos/RainbowChipMixEffect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/SpawnStringBlock.h"
#include "game/board/SpawnStringEffect.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/Utils.h"
#include "game/level/BusyHold.h"
#include "game/level/GameMain.h"

namespace game {

namespace {

constexpr float kThrowInterval = 0.1f;
constexpr float kHoldAfterLastThrow = 1.0f;

// The sweep holds every drop of the board while it runs, however it ends.
struct DropLock {
  DropLock() {
    if (GameMain* gm = GameMain::main.get()) gm->isLockDrop = true;
  }
  ~DropLock() {
    if (GameMain* gm = GameMain::main.get()) gm->isLockDrop = false;
  }
};

// Every transform of the sparkle, its own included, grows and shrinks together.
void ScaleAll(engine::GameObject& root, engine::Vec3 to, float duration, float delay, engine::Ease ease) {
  engine::Tweens::scale(root.transform(), to, duration).setDelay(delay).setEase(ease);
  for (size_t i = 0; i < root.childCount(); ++i) ScaleAll(*root.child(i), to, duration, delay, ease);
}

void SetScaleAll(engine::GameObject& root, engine::Vec3 scale) {
  root.transform().setLocalScale(scale);
  for (size_t i = 0; i < root.childCount(); ++i) SetScaleAll(*root.child(i), scale);
}

}  // namespace

float RainbowChipMixEffect::ThrowTime(float cells) { return 0.6f + 0.7f * std::min(cells / 11.f, 1.f); }

float RainbowChipMixEffect::ThrowPeakScale(float cells) { return 0.6f + 1.2f * std::min(cells / 11.f, 1.f); }

void RainbowChipMixEffect::StartMixEffect() { startRoutine(MixEffect()); }

void RainbowChipMixEffect::GiveBackRainbowUse() {
  BoardPools::Despawn(BoardPools::kBlocks, rainbowUse_.get());
  rainbowUse_.reset();
}

void RainbowChipMixEffect::onDespawned(engine::ObjectPool& pool) {
  GiveBackRainbowUse();
  BombMixEffect::onDespawned(pool);
}

std::vector<engine::Ref<SlotForChip>> RainbowChipMixEffect::CollectTargets() {
  std::vector<engine::Ref<SlotForChip>> targets;
  BoardManager* bm = BoardManager::main.get();
  if (!bm || !bm->slotGroup) return targets;
  std::vector<Chip*> candidates;
  for (Chip* c : bm->slotGroup->getComponentsInChildren<Chip>()) {
    SlotForChip* holder = c->parentSlot.get();
    if (c->destroing || !holder) continue;
    if (Slot* s = holder->slot.get(); s && !s->canBeCrush) continue;
    candidates.push_back(c);
  }
  int colour = targetId;
  if (colour == -1) {
    std::array<int, 6> counts{};
    for (Chip* c : candidates)
      if (c->id >= 0 && c->id < 6) ++counts[static_cast<size_t>(c->id)];
    colour = static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
  }
  for (Chip* c : candidates)
    if (c->id == colour) targets.emplace_back(c->parentSlot.get());
  return targets;
}

void RainbowChipMixEffect::ThrowAt(SlotForChip& target, int sx, int sy, bool paintJelly) {
  Chip* chip = target.GetChip();
  Slot* cell = target.slot.get();
  BoardManager* bm = BoardManager::main.get();
  if (!chip || !cell || !bm) return;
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
  }
  bm->DelaySlotCrush(t, cell->x, cell->y, true, ScoreType::ChipCrushByItemBlock, true, 0, targetId, Side::Null,
                     paintJelly, -1);
  SoundSFX::Play(SFXIndex::RainbowBombDamagedBlock, false, t);
}

engine::Routine RainbowChipMixEffect::MixEffect() {
  while (!parentSlot) co_await engine::nextFrame();
  Slot* own = parentSlot->slot.get();
  const int sx = own ? own->x : 0, sy = own ? own->y : 0;
  const bool paintJelly = own && own->IsPaintedJelly;
  transform().setPosition(parentSlot->transform().position());
  // The sweep keeps the board from deciding anything (next turn, hint, result) until it is over.
  BusyHold sweeping;
  sweeping.Raise(&GameMain::matching);
  GiveBackRainbowUse();
  rainbowUse_ = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::RainbowBombUse);
  if (engine::GameObject* use = rainbowUse_.get()) {
    use->transform().setPosition(transform().position());
    use->transform().setLocalScale(Chip::baseScale);
  }
  if (GameMain* gm = GameMain::main.get()) gm->EventCounter();
  DropLock dropLock;
  co_await engine::seconds(0.1);
  std::vector<engine::Ref<SlotForChip>> targets = CollectTargets();
  if (GameMain* gm = GameMain::main.get()) gm->EventCounter();
  Utils::Shuffle(&targets);
  struct StopOnExit {
    engine::SoundHandle sound;
    ~StopOnExit() { sound.stop(); }
  } loop{SoundSFX::Play(SFXIndex::RainbowBombLoop, true)};
  SoundSFX::Play(SFXIndex::RainbowBombStart);
  for (const auto& target : targets) {
    if (target) ThrowAt(*target, sx, sy, paintJelly);
    co_await engine::seconds(kThrowInterval);
  }
  co_await engine::seconds(kHoldAfterLastThrow);
  loop.sound.stop();
  SoundSFX::Play(SFXIndex::RainbowBombEnd);
  if (GameMain* gm = GameMain::main.get()) gm->isLockDrop = false;
  if (!isCandyMix) ParentRemove();
  if (BoardManager* bm = BoardManager::main.get())
    bm->SlotCrush(sx, sy, false, ScoreType::Match3, false, 0, -1, Side::Null, false, -1);
  GiveBackRainbowUse();
  destroingLock = false;
  sweeping.Lower();
  startRoutine(DestroyChipFunction());
}

}  // namespace game
