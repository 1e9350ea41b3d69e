#include "game/board/SimpleBomb.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/SpawnStringBlock.h"
#include "game/board/SpawnStringEffect.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/Utils.h"

namespace game {

void SimpleBomb::awake() {
  SpecialCandy::awake();
  chipType = ChipType::SimpleBomb;
  aniType = IdleAnimationType::SimpleBomb;
}

engine::GameObject* SimpleBomb::SpawnCreateEffect() { return SpawnStringBlock::GetSpawnBlockObjectBombMake(id); }

Side SimpleBomb::FindRollingDirection(int x, int y) {
  const Side horizontal = x >= 1 ? Side::Right : x == 0 ? Side::Null : Side::Left;
  const Side vertical = y >= 1 ? Side::Top : y == 0 ? Side::Null : Side::Bottom;
  if (std::abs(x) == std::abs(y)) return engine::Random::range(0, 2) == 0 ? horizontal : vertical;
  return std::abs(x) > std::abs(y) ? horizontal : vertical;
}

void SimpleBomb::SlotCrush(int x, int y, int offsetX, int offsetY) {
  BoardManager* bm = BoardManager::main.get();
  if (!bm) return;
  if (Slot* s = bm->GetSlot(x, y); s && s->IsPaintedJelly) isPaintJelly = true;
  if (!bm->IsInvalidCoordi(x, y)) return;
  bm->SlotCrush(x, y, false, ScoreType::ChipCrushByItemBlock, true, 0, id, FindRollingDirection(offsetX, offsetY),
                isPaintJelly, -1);
}

void SimpleBomb::CrushArea(int sx, int sy) {
  // Jelly spreads outward along each arm from its first jellied cell; each arm starts afresh.
  struct Cell {
    int dx, dy;
    bool freshGroup;
  };
  static constexpr Cell kArea[] = {{0, 0, false},  {1, 0, true},   {2, 0, false}, {-1, 0, true}, {-2, 0, false},
                                   {0, 1, true},   {0, 2, false},  {0, -1, true}, {0, -2, false}, {1, 1, true},
                                   {1, -1, true},  {-1, 1, true},  {-1, -1, true}};
  for (const Cell& c : kArea) {
    if (c.freshGroup) isPaintJelly = isPaintJellyRoot;
    SlotCrush(sx + c.dx, sy + c.dy, c.dx, c.dy);
  }
  if (BoardManager* bm = BoardManager::main.get())
    bm->SlotCrush(sx, sy, false, ScoreType::CrushItem5x1, false, 0, -1, Side::Null, false, -1);
}

engine::Routine SimpleBomb::DestroyChipFunction() {
  canMove = false;
  IsMatching(true);
  SlotForChip* holder = parentSlot.get();
  Slot* own = holder ? holder->slot.get() : nullptr;
  const int sx = own ? own->x : 0, sy = own ? own->y : 0;
  isPaintJelly = isPaintJellyRoot = own && own->IsPaintedJelly;
  // The bomb keeps its cell through the frame before the blast: a candy dropping into it meanwhile
  // would shift the column, and the blast would take the candies one cell above its area.
  co_await engine::nextFrame();
  SoundSFX::PlayCap(SFXIndex::SimpleBombRemove);
  Utils::DisableAllSpriteRenderer(gameObject());
  if (id != -1) {
    if (engine::GameObject* fx = SpawnStringEffect::GetSpawnEffectObjectSimpleBombCrush(id)) {
      fx->transform().setPosition(transform().position());
      BoardPools::Despawn(BoardPools::kGameEffect, fx, 1);
    }
    if (isCandyMix)
      if (engine::GameObject* fx = SpawnStringEffect::GetSpawnEffectObjectSmallCandyBombMixRemove(id)) {
        fx->transform().setPosition(transform().position());
        BoardPools::Despawn(BoardPools::kGameEffect, fx, 1);
      }
  }
  if (!isCandyMix) ParentRemove();
  // The area goes while the bomb still holds the board: its return to the pool ends this routine.
  if (own) CrushArea(sx, sy);
  IsMatching(false);
  BoardPools::Despawn(BoardPools::kBlocks, gameObject());
}

}  // namespace game
