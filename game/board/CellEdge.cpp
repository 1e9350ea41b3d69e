/*
 * Finds the two slots an edge lies between and destroys the edge's own object when either is
 * missing.
 */
#include "game/board/CellEdge.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/BoardManager.h"
#include "game/board/Slot.h"

namespace game {

bool CellEdge::FindSides(Slot*& here, Slot*& other) {
  BoardManager* bm = BoardManager::main.get();
  here = bm ? bm->GetSlot(x, y) : nullptr;
  // From cell (4, 3), a horizontal edge looks to (4, 4) and a vertical one to (5, 3).
  other = bm ? (h ? bm->GetSlot(x, y + 1) : bm->GetSlot(x + 1, y)) : nullptr;
  if (here && other) return true;
  engine::destroy(gameObject());
  return false;
}

}  // namespace game
