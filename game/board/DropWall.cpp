#include "game/board/DropWall.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/BoardManager.h"
#include "game/board/Slot.h"

namespace game {

void DropWall::Initialize() {
  BoardManager* bm = BoardManager::main.get();
  Slot* here = bm ? bm->GetSlot(x, y) : nullptr;
  Slot* other = bm ? (h ? bm->GetSlot(x, y + 1) : bm->GetSlot(x + 1, y)) : nullptr;
  if (!here || !other) {
    engine::destroy(gameObject());
    return;
  }
  other->SetDropWall(h ? Side::Bottom : Side::Left);
  here->SetDropWall(h ? Side::Top : Side::Right);
}

}  // namespace game
