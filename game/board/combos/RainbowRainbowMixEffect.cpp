/*
 * Crushes the board in growing rings around the effect's cell. Three routines, for the merge, the
 * round crush and the booster, all wait for a holder, begin the work, raise the drop hold and then
 * await the shared Wave. They differ in their opening, in the Extra they pass and in whether a
 * last crush follows. Matching is cleared and the hold lowered only once Wave has returned, so
 * nothing falls between the rings.
 */
#include "game/board/combos/RainbowRainbowMixEffect.h"

#include <unordered_set>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/board/BlockInterface.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/Slot.h"
#include "game/board/SpawnStringBlock.h"
#include "game/board/SpawnStringEffect.h"
#include "game/board/blockers/CandyFactory.h"
#include "game/board/blockers/SpriteDrink.h"
#include "game/board/combos/DropLockHold.h"
#include "game/foundation/SoundSFX.h"

namespace game {

namespace {

// Outlasts the merge and the pause before the wave (2.5 + 0.12 = 2.62 s), so with a holder ready
// at once the merge picture stays up for some 0.8 s of the wave.
constexpr float kMakeLife = 3.45f;
constexpr engine::Vec3 kMakeOffset{-1, 21, 0};
constexpr float kMerge = 2.5f;
// Covers the longest wave: 0.12 s before it and at most 17 rings of 0.1 s make 1.82 s.
constexpr float kRemoveLife = 1.9f;
constexpr float kBeforeWave = 0.12f;
constexpr float kRingStep = 0.1f;

// The slot's blocker when it is one of the kinds first..last and of that class.
template <class Block>
Block* BlockOfKinds(Slot* slot, IBlockType first, IBlockType last) {
  BlockInterface* block = slot ? slot->GetBlock() : nullptr;
  // Compares enum values, so the kinds from first to last must stay declared in one unbroken run.
  // The cast below still returns null for a block of another class.
  if (!block || block->blockType < first || block->blockType > last) return nullptr;
  return dynamic_cast<Block*>(block);
}

}  // namespace

void RainbowRainbowMixEffect::StartMixEffect() { startRoutine(MixEffect()); }

std::vector<std::pair<int, int>> RainbowRainbowMixEffect::Ring(int cx, int cy, int r) {
  std::vector<std::pair<int, int>> cells;
  // Squared distances keep the test in whole numbers. Ring 2 takes d from 2 to 4, which is the
  // four diagonal neighbours and the four cells two steps away, 8 in all. For ring 1 inner is 0,
  // so the centre with d = 0 would fail d > inner; the r == 1 case lets it in and makes 5 cells.
  // Each ring starts where the one before ended, so they neither overlap nor leave gaps.
  const int outer = r * r, inner = (r - 1) * (r - 1);
  for (int x = cx - r; x <= cx + r; ++x)
    for (int y = cy - r; y <= cy + r; ++y) {
      const int d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
      if (d <= outer && (r == 1 || d > inner)) cells.emplace_back(x, y);
    }
  return cells;
}

void RainbowRainbowMixEffect::StartMixEffectRoundCrush() { startRoutine(RoundCrushMixEffect()); }

void RainbowRainbowMixEffect::ProcessWorkingBlock(Slot* targetSlot) {
  // The kind range covers all six factories; a slot with no block or with another blocker is left
  // alone.
  if (auto* factory = BlockOfKinds<CandyFactory>(targetSlot, IBlockType::CandyFactory_1, IBlockType::CandyFactory_6))
    factory->SpewCandyByBooster(Booster::BoosterType::CandyPack);
}

void RainbowRainbowMixEffect::CrushSpriteDrinkByForce(Slot* targetSlot) {
  if (auto* drink = BlockOfKinds<SpriteDrink>(targetSlot, IBlockType::SpriteDrink_1_HP1, IBlockType::SpriteDrink_6_HP3))
    drink->CrushByForce();
}

engine::Routine RainbowRainbowMixEffect::Wave(Extra extra) {
  BoardManager* bm = BoardManager::main.get();
  const Cell cell = Settle();
  sx = cell.x;
  sy = cell.y;
  // Limits each slot to one crush and one extra per wave, whatever cell it is reached through.
  std::unordered_set<const Slot*> crushed;
  for (int r = 1; r <= kLastRing; ++r) {
    bool any = false;
    for (const auto& [x, y] : Ring(sx, sy, r)) {
      Slot* slot = bm ? bm->GetSlot(x, y) : nullptr;
      if (!slot || !crushed.insert(slot).second) continue;
      bm->SlotCrush(x, y, false, ScoreType::ChipCrushByItemBlock, true, 0, id, Side::Null, cell.jelly, -1);
      // The extras come after the crush and look the blocker up again, so they act on what the
      // slot holds by then.
      if (extra == Extra::SpriteDrinkByForce) CrushSpriteDrinkByForce(slot);
      if (extra == Extra::WorkingBlock) ProcessWorkingBlock(slot);
      any = true;
    }
    // Rings beyond the board pass at once.
    if (any) co_await engine::seconds(kRingStep);
  }
}

engine::Routine RainbowRainbowMixEffect::MixEffect() {
  // Started before the wait for the holder, so the merge picture shows from the first frame.
  if (engine::GameObject* make = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::RainbowRainbowMixMake)) {
    make->transform().setPosition(transform().position() + kMakeOffset);
    make->transform().setLocalScale(Chip::baseScale);
    BoardPools::Despawn(BoardPools::kBlocks, make, kMakeLife);
  }
  while (!parentSlot) co_await engine::nextFrame();
  BeginWork();
  // The whole board stands still from the merge to the wave's end.
  DropLockHold dropLock;
  dropLock.Raise();
  SoundSFX::Play(SFXIndex::RainbowRainbowBombMix);
  co_await engine::seconds(kMerge);
  if (engine::GameObject* fx = ShowEffect(
          SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::RainbowRainbowMixRemove), kRemoveLife))
    fx->transform().setLocalScale(Chip::baseScale);
  co_await engine::seconds(kBeforeWave);
  // Awaited, not started on its own, so the lines below run only after the last ring.
  co_await Wave(Extra::SpriteDrinkByForce);
  IsMatching(false);
  dropLock.Lower();
  Finish();
}

engine::Routine RainbowRainbowMixEffect::RoundCrushMixEffect() {
  while (!parentSlot) co_await engine::nextFrame();
  const Cell cell = BeginWork();
  DropLockHold dropLock;
  dropLock.Raise();
  if (engine::GameObject* fx = ShowEffect(
          SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::RainbowRainbowMixRemove), kRemoveLife))
    fx->transform().setLocalScale(Chip::baseScale);
  co_await engine::seconds(kBeforeWave);
  co_await Wave(Extra::None);
  IsMatching(false);
  dropLock.Lower();
  // The centre was already crushed in ring 1; this further crush of the effect's own cell comes
  // once drops are free again.
  FinalCrush(cell.x, cell.y, ScoreType::ChipCrushByItemBlock);
  Finish();
}

engine::Routine RainbowRainbowMixEffect::BoosterKingCandyEffect() {
  while (!parentSlot) co_await engine::nextFrame();
  BeginWork();
  DropLockHold dropLock;
  dropLock.Raise();
  // Without a main camera only the shake is left out; the wave runs the same.
  if (engine::Camera* cam = engine::Camera::main())
    engine::Tweens::shakePosition(cam->transform(), 1.3f, 20, 10, 90, false, true);
  co_await engine::seconds(kBeforeWave);
  co_await Wave(Extra::WorkingBlock);
  IsMatching(false);
  dropLock.Lower();
  Finish();
}

}  // namespace game
