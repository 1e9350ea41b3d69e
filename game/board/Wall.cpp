#include "game/board/Wall.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/BoardManager.h"
#include "game/board/Slot.h"

namespace game {

void Wall::Initialize() {
  BoardManager* bm = BoardManager::main.get();
  Slot* here = bm ? bm->GetSlot(x, y) : nullptr;
  Slot* other = bm ? (h ? bm->GetSlot(x, y + 1) : bm->GetSlot(x + 1, y)) : nullptr;
  if (!here || !other) {
    engine::destroy(gameObject());
    return;
  }
  auto cut = [&](int cx, int cy, Side side) {
    if (Slot* s = bm->GetSlot(cx, cy)) s->SetWall(side);
  };
  if (h) {
    other->SetWall(Side::Bottom);
    here->SetWall(Side::Top);
    cut(x - 1, y + 1, Side::BottomRight);
    cut(x + 1, y + 1, Side::BottomLeft);
  } else {
    other->SetWall(Side::Left);
    here->SetWall(Side::Right);
    cut(x, y + 1, Side::BottomRight);
    cut(x, y - 1, Side::TopRight);
  }
}

}  // namespace game
