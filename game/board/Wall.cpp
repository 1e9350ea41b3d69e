/*
 * Marks the slots around a wall as closed towards each other, straight and diagonally.
 */
#include "game/board/Wall.h"

#include "game/board/BoardManager.h"
#include "game/board/Slot.h"

namespace game {

void Wall::Initialize() {
  Slot* here = nullptr;
  Slot* other = nullptr;
  if (!FindSides(here, other)) return;
  BoardManager* bm = BoardManager::main.get();
  auto cut = [&](int cx, int cy, Side side) {
    if (Slot* s = bm->GetSlot(cx, cy)) s->SetWall(side);
  };
  if (h) {
    other->SetWall(Side::Bottom);
    here->SetWall(Side::Top);
    // For a horizontal wall at (3, 4), slots (2, 5) and (4, 5) lose the diagonals that lead down
    // to (3, 4).
    cut(x - 1, y + 1, Side::BottomRight);
    cut(x + 1, y + 1, Side::BottomLeft);
  } else {
    other->SetWall(Side::Left);
    here->SetWall(Side::Right);
    // For a vertical wall both diagonals lead to (x + 1, y), from above and from below.
    cut(x, y + 1, Side::BottomRight);
    cut(x, y - 1, Side::TopRight);
  }
}

}  // namespace game
