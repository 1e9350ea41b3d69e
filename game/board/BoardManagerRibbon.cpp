// Ribbon chains: laid from the board data's ribbon grid, and the chain walks their cut relies on.
#include <string>
#include <vector>

#include "game/board/BoardManager.h"
#include "game/board/Slot.h"
#include "game/board/blockers/Ribbon.h"
#include "game/foundation/Utils.h"

namespace game {

namespace {

// The piece a chain cell shows, from the sides on which its chain goes on.
std::string PieceName(bool top, bool bottom, bool right, bool left) {
  const int links = top + bottom + right + left;
  if (links == 1) return top ? "SB" : bottom ? "ST" : right ? "SL" : "SR";
  if (top && bottom) return "V";
  if (bottom && left) return "BL";
  if (top && left) return "TL";
  if (top && right) return "TR";
  if (bottom && right) return "BR";
  return "H";
}

}  // namespace

void BoardManager::SetRibbonBlocks() {
  if (!boardData) return;
  const MapBoardData& d = *boardData;
  auto same = [&](int x, int y, int number) { return IsInvalidCoordi(x, y) && GetSlot(x, y) && d.ribbon[x][y] == number; };
  // A cell joins the chain of the neighbours that carry its ribbon number.
  for (int x = 0; x < width(); ++x)
    for (int y = 0; y < height(); ++y) {
      const int number = d.ribbon[x][y];
      Slot* slot = GetSlot(x, y);
      if (number <= 0 || !slot || slot->GetBlock()) continue;
      const std::string name = PieceName(same(x, y + 1, number), same(x, y - 1, number), same(x + 1, y, number),
                                         same(x - 1, y, number));
      auto* ribbon = dynamic_cast<Ribbon*>(BlockInterface::Make("Obstacle_Ribbon", "Ribbon_" + std::to_string(x) + "x" + std::to_string(y), slot));
      if (!ribbon) continue;
      ribbon->blockType = IBlockType::Ribbon;
      ribbon->Initialize(name);
      ribbon->Attach();
      ribbon->CreateKnot(d.knot[x][y], name);
    }
  // Links, walked from each chain's first cell: prev toward where the walk came from, next onward.
  std::vector<Ribbon*> linked;
  auto isLinked = [&](Ribbon* r) { return std::find(linked.begin(), linked.end(), r) != linked.end(); };
  auto ribbonAt = [&](int x, int y, int number) -> Ribbon* {
    return same(x, y, number) ? dynamic_cast<Ribbon*>(GetBlock(x, y)) : nullptr;
  };
  for (int pass = 0; pass < 2; ++pass)
    for (int x = 0; x < width(); ++x)
      for (int y = 0; y < height(); ++y) {
        Ribbon* start = dynamic_cast<Ribbon*>(GetBlock(x, y));
        if (!start || isLinked(start)) continue;
        // Chains with an end start there (first pass); rings anywhere (second pass).
        if (pass == 0 && !start->IsEndPiece()) continue;
        Ribbon* prev = nullptr;
        Ribbon* cur = start;
        int cx = x, cy = y;
        while (cur && !isLinked(cur)) {
          linked.push_back(cur);
          cur->prevRibbon = prev;
          Ribbon* next = nullptr;
          int nx = cx, ny = cy;
          for (Side side : Utils::straightSides) {
            Ribbon* n = ribbonAt(cx + Utils::SideOffsetX(side), cy + Utils::SideOffsetY(side), d.ribbon[cx][cy]);
            if (n && n != prev && (!isLinked(n) || n == start)) {
              next = n;
              nx = cx + Utils::SideOffsetX(side);
              ny = cy + Utils::SideOffsetY(side);
              break;
            }
          }
          cur->nextRibbon = next;
          if (next == start) start->prevRibbon = cur;
          prev = cur;
          cur = next;
          cx = nx;
          cy = ny;
        }
      }
}

bool BoardManager::CheckCanRemoveRibbonBlock(int /*sx*/, int /*sy*/, Ribbon* start) const {
  if (!start) return false;
  const int bound = width() * height();
  for (Ribbon* first : {start->prevRibbon.get(), start->nextRibbon.get()}) {
    const Ribbon* came = start;
    Ribbon* cur = first;
    for (int steps = 0; cur && cur != start && steps < bound; ++steps) {
      if (cur->knotLevel > 0) return false;
      Ribbon* next = cur->GetOtherRibbon(came);
      came = cur;
      cur = next;
    }
  }
  return true;
}

void BoardManager::ReplaceRibbonLink(int /*sx*/, int /*sy*/, Ribbon* start) {
  if (!start) return;
  // Two walkers leave the start at once; each turns the links it passes to point away from it (the
  // prev walker along prevRibbon, the next walker along nextRibbon). Where they meet, a ring opens.
  struct Walker {
    Ribbon* came;
    Ribbon* cur;
    bool alongPrev;
  };
  Walker walkers[2] = {{start, start->prevRibbon.get(), true}, {start, start->nextRibbon.get(), false}};
  std::vector<Ribbon*> seen{start};
  auto wasSeen = [&](Ribbon* r) { return std::find(seen.begin(), seen.end(), r) != seen.end(); };
  for (int steps = 0; steps < width() * height(); ++steps) {
    bool moved = false;
    for (Walker& w : walkers) {
      if (!w.cur || w.cur->knotLevel > 0) continue;
      if (wasSeen(w.cur)) {
        // The other walker has turned this link already: the ring is cut between the two.
        Ribbon* other = w.cur;
        if (w.alongPrev) {
          w.came->prevRibbon = nullptr;
          other->nextRibbon = nullptr;
        } else {
          w.came->nextRibbon = nullptr;
          other->prevRibbon = nullptr;
        }
        w.cur = nullptr;
        continue;
      }
      seen.push_back(w.cur);
      Ribbon* onward = w.cur->GetOtherRibbon(w.came);
      if (w.alongPrev) {
        w.cur->nextRibbon = w.came;
        w.cur->prevRibbon = onward;
      } else {
        w.cur->prevRibbon = w.came;
        w.cur->nextRibbon = onward;
      }
      w.came = w.cur;
      w.cur = onward;
      moved = true;
    }
    if (!moved) break;
  }
}

}  // namespace game
