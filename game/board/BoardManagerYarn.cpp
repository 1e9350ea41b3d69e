// Yarn lines: laid along straight runs of yarn cells between two cloth buttons, then linked.
#include <string>

#include "game/board/BoardManager.h"
#include "game/board/Slot.h"
#include "game/board/blockers/Yarn.h"
#include "game/foundation/Utils.h"

namespace game {

namespace {

// Builds yarn lines in two passes over the board. The first starts at each button cell, looks
// along the four straight sides for another button and lays the pieces between them. The second
// links neighbouring pieces from the buttons outward, and can run only once every piece exists.
bool HasButton(const MapBoardData& d, int x, int y) { return d.clothButton[x][y] > 0; }

}  // namespace

void BoardManager::SetYarnBlocks() {
  if (!boardData) return;
  const MapBoardData& d = *boardData;
  for (int x = 0; x < width(); ++x)
    for (int y = 0; y < height(); ++y) {
      if (!GetSlot(x, y) || !HasButton(d, x, y) || !d.yarn[x][y]) continue;
      for (Side side : Utils::straightSides) {
        const int nx = x + Utils::SideOffsetX(side), ny = y + Utils::SideOffsetY(side);
        if (!IsInvalidCoordi(nx, ny) || !d.yarn[nx][ny]) continue;
        // Counting starts at 1 because the neighbour is already one step away. With buttons at x 2
        // and x 5, the walk from 2 to the right returns 3.
        const int distance = FindYarnPath(side, nx, ny, 1);
        if (distance != -1) CreateYarnAndClothButton(side, x, y, distance);
      }
    }
  for (int x = 0; x < width(); ++x)
    for (int y = 0; y < height(); ++y) {
      auto* yarn = dynamic_cast<Yarn*>(GetBlock(x, y));
      if (!yarn || !HasButton(d, x, y)) continue;
      for (Side side : Utils::straightSides) {
        const int nx = x + Utils::SideOffsetX(side), ny = y + Utils::SideOffsetY(side);
        auto* next = IsInvalidCoordi(nx, ny) ? dynamic_cast<Yarn*>(GetBlock(nx, ny)) : nullptr;
        if (!next) continue;
        yarn->SetSideYarn(side, next);
        // A plain piece passes the link on along the same side; a button ends the line. The far
        // button walks back the other way, which sets the opposite links.
        if (next->clothButtonLevel <= 0) LinkYarns(next, side, nx, ny);
      }
    }
}

// Expects a cell on the board that carries yarn. Gives the steps from the starting button to the
// first button met, or -1 when the board or the yarn ends before one.
int BoardManager::FindYarnPath(Side side, int x, int y, int distance) const {
  const MapBoardData& d = *boardData;
  // A straight run is at most as long as the board; the bound only guards a broken grid.
  for (int steps = 0; steps <= width() + height(); ++steps) {
    if (HasButton(d, x, y)) return distance;
    x += Utils::SideOffsetX(side);
    y += Utils::SideOffsetY(side);
    if (!IsInvalidCoordi(x, y) || !d.yarn[x][y]) return -1;
    ++distance;
  }
  return -1;
}

void BoardManager::CreateYarnAndClothButton(Side side, int x, int y, int distance) {
  // The far button's cell is not included: a distance of 3 from x 2 covers 2, 3 and 4, and the run
  // from the other button covers 5, 4 and 3.
  for (int i = 0; i < distance; ++i, x += Utils::SideOffsetX(side), y += Utils::SideOffsetY(side)) {
    Slot* slot = GetSlot(x, y);
    if (!slot) continue;
    // Where runs cross or overlap, the piece already there is kept and only gains a strand, so its
    // button is created once. A cell held by another kind of blocker gets no yarn.
    if (!slot->GetBlock()) {
      const std::string name = "Yarn_" + std::to_string(x) + "x" + std::to_string(y);
      if (BlockInterface* made = BlockInterface::Make("Yarn", name, slot)) {
        made->blockType = IBlockType::Yarn;
        made->Initialize();
        made->Attach();
        if (auto* yarn = dynamic_cast<Yarn*>(made); yarn && boardData->clothButton[x][y] > 0)
          yarn->CreateClothButton(boardData->clothButton[x][y]);
      }
    }
    // Both buttons lay their own run, so every cell gets a strand toward each of its neighbours.
    if (auto* yarn = dynamic_cast<Yarn*>(slot->GetBlock())) yarn->CreateYarn(side);
  }
}

// Here x and y are the cell of cur. The walk links each piece to the next on the given side and
// stops after linking a button, or at the first cell without yarn.
void BoardManager::LinkYarns(Yarn* cur, Side side, int x, int y) {
  for (int steps = 0; cur && steps <= width() + height(); ++steps) {
    x += Utils::SideOffsetX(side);
    y += Utils::SideOffsetY(side);
    auto* next = IsInvalidCoordi(x, y) ? dynamic_cast<Yarn*>(GetBlock(x, y)) : nullptr;
    if (!next) return;
    cur->SetSideYarn(side, next);
    if (next->clothButtonLevel > 0) return;
    cur = next;
  }
}

}  // namespace game
