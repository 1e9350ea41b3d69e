/*
 * Runs a line bomb's destruction as a coroutine: sound and crush effect, then ParentRemove, then a
 * stepwise sweep to both sides, and last a crush of the bomb's own cell before the object goes
 * back to its pool. Matching is raised before the first wait and lowered once the sweep is over.
 */
#include "game/board/ColorLineBomb.h"

#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/Utils.h"
#include "game/level/GameMain.h"

namespace game {

SpecialCandy::CreateTiming ColorLineBomb::CreateEffectTiming() const { return {GameMain::BlockDropDelayTime, 0.3f}; }

engine::Routine ColorLineBomb::DestroyChipFunction() {
  canMove = false;
  IsMatching(true);
  // The slot and its coordinates are kept in locals before ParentRemove, because the sweep and the
  // last crush still use them afterwards.
  SlotForChip* holder = parentSlot.get();
  Slot* own = holder ? holder->slot.get() : nullptr;
  const int sx = own ? own->x : 0, sy = own ? own->y : 0;
  const bool jellyRoot = own && own->IsPaintedJelly;
  SoundSFX::PlayCap(engine::Random::range(0, 2) == 0 ? SFXIndex::HVBombRemoveRand1of2 : SFXIndex::HVBombRemoveRand2of2);
  Utils::DisableAllSpriteRenderer(gameObject());
  // An id of -1 skips both the effect and the start delay.
  if (id != -1) {
    if (engine::GameObject* fx = SpawnCrushEffect()) {
      fx->transform().setPosition(transform().position());
      BoardPools::Despawn(BoardPools::kGameEffect, fx, 1.2f);
    }
    co_await engine::seconds(kStartDelay);
  }
  ParentRemove();
  BoardManager* bm = BoardManager::main.get();
  if (own && bm && bm->boardData) {
    // Both ways at once (left then right, up then down), a cell each way per step whatever the bomb's
    // place, cells off the board skipped; each way paints jelly from its first jellied cell on.
    bool jellyFirst = jellyRoot, jellySecond = jellyRoot;
    // On a board 9 wide with the bomb at x 2, i runs from 1 to 8: left reaches 1 and 0, right
    // reaches 3 to 8. Steps that hit nothing wait too, so the sweep takes 8 waits of 0.04 s.
    const int length = horizontal_ ? bm->boardData->width : bm->boardData->height;
    const Side firstSide = horizontal_ ? Side::Left : Side::Top;
    const Side secondSide = horizontal_ ? Side::Right : Side::Bottom;
    for (int i = 1; i < length; ++i) {
      const int fx = horizontal_ ? sx - i : sx, fy = horizontal_ ? sy : sy + i;
      const int gx = horizontal_ ? sx + i : sx, gy = horizontal_ ? sy : sy - i;
      for (auto [x, y, side, jelly] : {std::tuple<int, int, Side, bool*>{fx, fy, firstSide, &jellyFirst},
                                       std::tuple<int, int, Side, bool*>{gx, gy, secondSide, &jellySecond}}) {
        if (Slot* s = bm->GetSlot(x, y); s && s->IsPaintedJelly) *jelly = true;
        if (bm->IsInvalidCoordi(x, y))
          bm->SlotCrush(x, y, false, ScoreType::ChipCrushByItemBlock, true, 0, id, side, *jelly, -1);
      }
      co_await engine::seconds(kStepTime);
    }
  }
  IsMatching(false);
  if (own && bm) bm->SlotCrush(sx, sy, false, ScoreType::CrushItem4x1, false, 0, -1, Side::Null, false, -1);
  BoardPools::Despawn(BoardPools::kBlocks, gameObject());
}

}  // namespace game
