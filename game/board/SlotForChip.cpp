/*
 * Moves a chip from holder to holder and measures the lines of one colour that run through a cell.
 * SetChip frees the displaced chip, empties the previous holder and only then links the new one,
 * so the grid in the board data follows the live objects. MatchAnaliz changes nothing on the
 * board: it sends CountRun out in four directions and folds the four runs into one Solution. Both
 * reach the board through BoardManager::main; without it no grid cell is written and no match is
 * found.
 */
#include "game/board/SlotForChip.h"

#include "engine/core/GameObject.h"
#include "game/board/BoardManager.h"
#include "game/board/Chip.h"
#include "game/board/Slot.h"
#include "game/gamedata/MapData.h"

namespace game {

namespace {

bool OnGrid(int x, int y) { return x >= 0 && y >= 0 && x < MapData::MaxWidth && y < MapData::MaxHeight; }

// The bounds test guards the raw index into chips: a slot whose x or y lies off the grid is left
// unwritten.
void WriteChip(const Slot* s, int value) {
  BoardManager* bm = BoardManager::main.get();
  if (bm && bm->boardData && s && OnGrid(s->x, s->y)) bm->boardData->chips[s->x][s->y] = value;
}

// A run outward from (x, y) by (dx, dy): same-coloured matchable chips on crushable slots.
struct Run {
  int length = 0;
  int potential = 0;
};

// The start cell is not counted, and the first cell that fails a test ends the run. In a row of
// colours 0 2 2 [2] 2 0, seen from the bracketed cell, the left run is 2 long and the right run 1.
Run CountRun(const BoardManager& bm, int x, int y, int dx, int dy, int colour) {
  Run run;
  const MapBoardData* data = bm.boardData;
  if (!data) return run;
  // The move search runs this for every pair it tries: the cells are read straight from the grids.
  for (int cx = x + dx, cy = y + dy;; cx += dx, cy += dy) {
    // IsInside has to come first, as it keeps both the index into data->slots and the slot key
    // within the board.
    if (!data->IsInside(cx, cy) || !data->slots[cx][cy]) break;
    Slot* s = bm.slots[static_cast<size_t>(BoardManager::SlotKey(cx, cy))].get();
    if (!s || !s->canBeCrush) break;
    SlotForChip* holder = s->slotForChip.get();
    Chip* c = holder ? holder->chip.get() : nullptr;
    if (!c || c->id != colour || !c->IsMatchable()) break;
    ++run.length;
    run.potential += c->GetPotential();
  }
  return run;
}

}  // namespace

void SlotForChip::awake() { slot = getComponent<Slot>(); }

Slot* SlotForChip::operator[](Side side) const {
  Slot* s = slot.get();
  return s ? s->nearSlot(side) : nullptr;
}

void SlotForChip::SetChip(Chip* c) {
  if (!c) return;
  // Setting the chip already held skips this and the previous-holder step, but still rewrites the
  // grid from the chip's current id.
  if (Chip* old = chip.get(); old && old != c) old->parentSlot.reset();
  chip = c;
  if (c->gameObject()->parent()) c->transform().setParent(&transform(), true);
  SlotForChip* previous = c->parentSlot.get();
  // Must run before parentSlot is overwritten below, since that link is the way back to the old
  // holder.
  if (previous && previous != this) {
    previous->chip.reset();
    WriteChip(previous->slot.get(), -1);
  }
  c->parentSlot = this;
  // The grid holds the chip's colour; a piece without one (a bring-down piece too) is -1, so the
  // move search never takes it for a candy of colour 2.
  WriteChip(slot.get(), c->id);
}

std::optional<GameMain::Solution> SlotForChip::MatchAnaliz(bool cpuAI) const {
  Chip* c = chip.get();
  BoardManager* bm = BoardManager::main.get();
  Slot* s = slot.get();
  if (!c || !bm || !s || !c->IsMatchable() || c->isMuteki) return std::nullopt;
  const int x = s->x, y = s->y;
  const Run right = CountRun(*bm, x, y, 1, 0, c->id);
  const Run left = CountRun(*bm, x, y, -1, 0, c->id);
  const Run up = CountRun(*bm, x, y, 0, 1, c->id);
  const Run down = CountRun(*bm, x, y, 0, -1, c->id);
  const int hc = left.length + right.length;
  const int vc = down.length + up.length;
  if (hc < 2 && vc < 2) return std::nullopt;
  GameMain::Solution sol;
  sol.h = hc >= 2;
  sol.v = vc >= 2;
  sol.x = x;
  sol.y = y;
  // A direction counts from two neighbours up. With hc 3 and vc 1 the count is 4 and
  // itemBlock41Count becomes 1; with hc 2 and vc 2 the count is 5 and itemBlock33Count becomes 1.
  // The neg and pos fields keep the raw lengths even for a direction that did not match, so read
  // them together with h and v.
  sol.count = 1 + (sol.v ? vc : 0) + (sol.h ? hc : 0);
  sol.color = c->id;
  sol.negH = left.length;
  sol.posH = right.length;
  sol.negV = down.length;
  sol.posV = up.length;
  sol.potential =
      (sol.v ? down.potential + up.potential : 0) + (sol.h ? left.potential + right.potential : 0) + c->GetPotential();
  for (int run : {hc, vc}) {
    if (run >= 4)
      ++sol.itemBlock51Count;
    else if (run == 3)
      ++sol.itemBlock41Count;
  }
  if (sol.h && sol.v) ++sol.itemBlock33Count;
  if (cpuAI) {
    // The ginger-man grid is consulted only for cells without rock candy, a missing slot among
    // them.
    auto count = [&](int cx, int cy) {
      Slot* cell = bm->GetSlot(cx, cy);
      if (cell && cell->IsExistRockCandy()) {
        ++sol.aiBackStoneCount;
        return;
      }
      ++sol.aiBackStoneNullCount;
      if (bm->boardData && OnGrid(cx, cy) && bm->boardData->rescueGinerManSize[cx][cy] != RescueGingerManSize::Null)
        ++sol.aiBackStoneIncludeRescueGingerManCount;
    };
    if (sol.h)
      for (int cx = x - sol.negH; cx <= x + sol.posH; ++cx) count(cx, y);
    if (sol.v)
      for (int cy = y - sol.negV; cy <= y + sol.posV; ++cy) count(x, cy);
  }
  return sol;
}

}  // namespace game
