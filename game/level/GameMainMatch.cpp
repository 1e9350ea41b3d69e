// Match resolution: the per-frame search over the board, the crush of the best match and the special
// candy it earns, and the combo count.
#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/board/BoardManager.h"
#include "game/board/Chip.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/bridges/AppEventManager.h"
#include "game/bridges/AppEventTempBox.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/Utils.h"
#include "game/gamedata/MapData.h"
#include "game/level/GameMain.h"

namespace game {

namespace {

// What a match earns.
enum class MatchKind { Plain, HBomb, VBomb, Bomb, Rainbow };

// The order of the tests matters. At a count of 4 the v flag alone decides. From 5 up, both
// directions must be set with sums of at most 3 to give a Bomb: sums of 2 and 2 do, while 4 and 2,
// or a single straight line, fall through to Rainbow.
MatchKind KindOf(const GameMain::Solution& s) {
  if (s.count <= 3) return MatchKind::Plain;
  if (s.count == 4) return s.v ? MatchKind::HBomb : MatchKind::VBomb;
  if (s.h && s.v && s.negH + s.posH <= 3 && s.negV + s.posV <= 3) return MatchKind::Bomb;
  return MatchKind::Rainbow;
}

struct Cell {
  int x, y;
};

// The match's cells (the centre last) and the cell of the chip that moved last.
struct MatchCells {
  std::vector<Cell> cells;
  // Stays at -1 until a chip with a movementID above -1 is taken. MatchSolution uses the slot at
  // this cell without a null check, so a match needs at least one such chip.
  Cell target{-1, -1};
  int colour = -1;
};

bool Walkable(BoardManager& bm, int x, int y, int colour) {
  Slot* s = bm.GetSlot(x, y);
  Chip* c = s ? s->GetChip() : nullptr;
  return s && s->canBeCrush && c && c->id == colour && c->IsMatchable();
}

// Walks the board again from the centre instead of trusting the arm lengths in the solution. The
// comparison is strict, so on equal movementIDs the first chip taken stays the target: arms with 7
// and 4 and a centre with 7 leave the target on the arm.
MatchCells CollectMatch(BoardManager& bm, const GameMain::Solution& sol, Chip& centre) {
  MatchCells m;
  int best = -1;
  auto take = [&](int x, int y) {
    // No null checks are needed here: Walkable has vouched for the arm cells, and MatchSolution
    // has checked the centre before the call.
    Chip* c = bm.GetSlot(x, y)->GetChip();
    m.cells.push_back({x, y});
    if (c->movementID > best) {
      best = c->movementID;
      m.target = {x, y};
      m.colour = c->id;
    }
  };
  auto walk = [&](int dx, int dy) {
    // Whatever the name suggests, the walk goes on while IsInvalidCoordi returns true. It is asked
    // first, before Walkable looks up the slot.
    for (int x = sol.x + dx, y = sol.y + dy; bm.IsInvalidCoordi(x, y) && Walkable(bm, x, y, centre.id);
         x += dx, y += dy)
      take(x, y);
  };
  if (sol.h) {
    walk(1, 0);
    walk(-1, 0);
  }
  if (sol.v) {
    walk(0, 1);
    walk(0, -1);
  }
  take(sol.x, sol.y);
  return m;
}

}  // namespace

// Resolves at most one match a frame; the others are found again by a fresh search if they still
// stand. The bonus time test keeps the search running in the festival, when ResultGameWin has
// already cleared isPlaying.
engine::Routine GameMain::FindingSolutionsRoutine() {
  for (;;) {
    BoardManager* bm = BoardManager::main.get();
    if ((isPlaying || isBonusTime) && bm && bm->slotGroup) {
      const std::vector<Solution> found = FindSolutions();
      // The highest potential; among equals the first found (columns from the left, rows from the bottom).
      auto best = found.begin();
      for (auto it = found.begin(); it != found.end(); ++it)
        if (it->potential > best->potential) best = it;
      if (best != found.end()) MatchSolution(*best);
    }
    co_await engine::nextFrame();
  }
}

std::vector<GameMain::Solution> GameMain::FindSolutions() {
  std::vector<Solution> found;
  BoardManager* bm = BoardManager::main.get();
  if (!bm || !bm->boardData) return found;
  for (int x = 0; x < MapData::MaxWidth; ++x)
    for (int y = 0; y < MapData::MaxHeight; ++y) {
      if (!bm->boardData->slots[x][y]) continue;
      Slot* s = bm->GetSlot(x, y);
      if (!s || !s->slotForChip) continue;
      if (std::optional<Solution> sol = s->slotForChip->MatchAnaliz(false)) found.push_back(*sol);
    }
  return found;
}

// A plain match crushes all its cells and scores once at the target. Any other match crushes the
// target first, puts the special there, then deals with the remaining cells. EventCounter runs
// even when the centre turns out not to be matchable.
void GameMain::MatchSolution(const Solution& solution) {
  EventCounter();
  BoardManager* bm = BoardManager::main.get();
  Slot* centreSlot = bm ? bm->GetSlot(solution.x, solution.y) : nullptr;
  Chip* centre = centreSlot ? centreSlot->GetChip() : nullptr;
  if (!centre || !centreSlot->canBeCrush || !centre->IsMatchable()) return;
  MatchCells match = CollectMatch(*bm, solution, *centre);
  // One painted cell is enough for every crush of this match to carry the flag. It is read before
  // the first crush, which might change the slots.
  bool paintJelly = false;
  if (MapData::main && MapData::main->target == GoalTarget::Jelly)
    for (const Cell& c : match.cells)
      if (Slot* s = bm->GetSlot(c.x, c.y); s && s->IsPaintedJelly) paintJelly = true;

  const MatchKind kind = KindOf(solution);
  if (kind == MatchKind::Plain) {
    for (const Cell& c : match.cells)
      bm->SlotCrush(c.x, c.y, true, ScoreType::None, true, 0, match.colour, Side::Null, paintJelly, -1);
    IncCombo();
    bm->SetScore(match.target.x, match.target.y, ScoreType::Match3, match.colour, 0);
    return;
  }

  IncCombo();
  const Cell t = match.target;
  Slot* targetSlot = bm->GetSlot(t.x, t.y);
  Chip* old = targetSlot->GetChip();
  // Kept now because the crush below may do away with the chip, while the statistics further down
  // still need its movement.
  const int oldMovement = old ? old->movementID : -1;
  const ScoreType score = kind == MatchKind::Bomb      ? ScoreType::MakeItem3x3
                          : kind == MatchKind::Rainbow ? ScoreType::MakeItem5x1
                                                       : ScoreType::MakeItem4x1;
  bm->SlotCrush(t.x, t.y, true, score, true, solution.count - 1, match.colour, Side::Null, paintJelly, -1);
  if (old) {
    Utils::DisableAllSpriteRenderer(old->gameObject());
    // A chip a blocker kept (the blocker took the hit) gives its cell to the special all the same.
    if (!old->destroing) old->HideChip(false);
  }
  const engine::Vec3 at = targetSlot->transform().position();
  Chip* made = nullptr;
  CollectBlockType goal = CollectBlockType::MakeRainbowChip;
  switch (kind) {
    case MatchKind::HBomb:
      made = bm->GetNewColorHBomb(t.x, t.y, at, match.colour, true);
      goal = CollectBlockType::MakeHBomb;
      break;
    case MatchKind::VBomb:
      made = bm->GetNewColorVBomb(t.x, t.y, at, match.colour, true);
      goal = CollectBlockType::MakeVBomb;
      break;
    case MatchKind::Bomb:
      made = bm->GetNewBomb(t.x, t.y, at, match.colour, true);
      goal = CollectBlockType::MakeSimpleBomb;
      break;
    default:
      made = bm->GetNewRainbowBomb(t.x, t.y, at, true);
      break;
  }
  if (made) DecreaseCollectMakeSpecialBlock(goal, at, match.colour);
  // The target cell now holds the new special, and the loop below would hit it if the cell stayed
  // in the list.
  std::erase_if(match.cells, [&](const Cell& c) { return c.x == t.x && c.y == t.y; });
  SoundSFX::PlayCap(SFXIndex::Fusion);
  // Only specials made on the chip of the latest movement, in the player's turn, are counted;
  // those that come from falling candies with other movement numbers are not.
  if (oldMovement == lastMovementId && currentTurn == VSTurn::Player) {
    AppEventTempBox& box = AppEventManager::m_TempBox;
    int& counter = kind == MatchKind::Bomb      ? box.howManyMakeBlock3x3
                   : kind == MatchKind::Rainbow ? box.howManyMakeBlock5x1
                                                : box.howManyMakeBlock4x1;
    ++counter;
  }
  // The rest of the run slides into the new special; specials in it go off where they stand.
  for (const Cell& c : match.cells) {
    Slot* s = bm->GetSlot(c.x, c.y);
    Chip* chip = s ? s->GetChip() : nullptr;
    if (!chip) continue;
    // Read before the crush, since both the crush argument and the slide afterwards depend on what
    // the chip was. A simple chip slides only if no blocker took the hit.
    const bool simple = chip->chipType == ChipType::SimpleChip;
    const bool blockerHit =
        bm->SlotCrush(c.x, c.y, true, ScoreType::None, !simple, 0, match.colour, Side::Null, paintJelly, -1);
    if (!blockerHit && simple) chip->CombineBomb(t.x, t.y);
  }
}

// The sound climbs with the combo and then stays at its top: a count of 0 plays Combo_1, and 9 or
// more plays the tenth. The ten combo sounds must therefore follow one another in SFXIndex.
void GameMain::IncCombo() {
  const int c = comboCount_;
  comboCount_ = c + 1;
  SoundSFX::Play(static_cast<SFXIndex>(static_cast<int>(SFXIndex::Combo_1) + std::min(9, c)));
}

}  // namespace game
