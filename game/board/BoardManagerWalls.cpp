// Walls, tunnels and drop walls: what cuts the links between slots.
#include "engine/core/GameObject.h"
#include "game/board/BoardManager.h"
#include "game/board/ContentAssistant.h"
#include "game/board/Slot.h"
#include "game/board/Wall.h"

namespace game {

namespace {

// Puts the wall, tunnel and drop wall tables of the board data onto the slots. GenerateWalls
// builds the Wall objects kept in listWall, while tunnels work straight from their code in the
// grid. RefreshWall and RefreshTunnelWall can run repeatedly, and RefreshNearSlots calls both
// after rewriting the links, which would otherwise lose their cuts. Drop walls are marked on both
// slots they separate.
engine::GameObject* Item(const std::string& name) {
  ContentAssistant* content = ContentAssistant::main.get();
  return content ? content->GetItem(name) : nullptr;
}

// The walls of a tunnel code; the other two straight sides stay open.
std::array<Side, 2> TunnelWalls(int code) {
  switch (code) {
    case 1:
      return {Side::Top, Side::Bottom};
    case 2:
      return {Side::Left, Side::Right};
    case 3:
      return {Side::Top, Side::Right};
    case 4:
      return {Side::Top, Side::Left};
    case 5:
      return {Side::Left, Side::Bottom};
    case 6:
      return {Side::Right, Side::Bottom};
    default:
      // Code 0 and unknown codes give no straight walls; RefreshTunnelWall skips Side::Null.
      return {Side::Null, Side::Null};
  }
}

}  // namespace

// Expects board data to be set. A vertical wall belongs to the cell on its left and a horizontal
// one to the cell below it, so each wall is stored once.
void BoardManager::GenerateWalls() {
  listWall.clear();
  auto make = [&](int x, int y, bool horizontal) {
    Slot* slot = GetSlot(x, y);
    engine::GameObject* go = slot ? Item("Wall") : nullptr;
    if (!go) return;
    go->setName((horizontal ? "WallH_" : "WallV_") + std::to_string(x) + "x" + std::to_string(y));
    go->transform().setParent(&slot->transform(), false);
    // Half a slot from the cell's centre is the shared edge with the neighbour above or to the
    // right.
    go->transform().setLocalPosition(horizontal ? engine::Vec3{0, slotoffset * 0.5f, 0}
                                                : engine::Vec3{slotoffset * 0.5f, 0, 0});
    if (horizontal) go->transform().setLocalRotation(engine::Quat::euler({0, 0, -90}));
    Wall* wall = go->getComponent<Wall>();
    if (!wall) wall = go->addComponent<Wall>();
    wall->x = x;
    wall->y = y;
    wall->h = horizontal;
    listWall.push_back(wall);
  };
  // The last column has no right neighbour, so with a width of 9 x runs from 0 to 7; the
  // horizontal walls leave out the top row in the same way.
  for (int x = 0; x <= boardData->width - 2; ++x)
    for (int y = 0; y < boardData->height; ++y)
      if (boardData->wallsV[x][y]) make(x, y, false);
  for (int x = 0; x < boardData->width; ++x)
    for (int y = 0; y <= boardData->height - 2; ++y)
      if (boardData->wallsH[x][y]) make(x, y, true);
  RefreshWall();
}

void BoardManager::RefreshWall() {
  for (const auto& wall : listWall)
    if (Wall* w = wall.get()) w->Initialize();
}

void BoardManager::RefreshTunnelWall() {
  if (!boardData) return;
  for (Slot* s : AllSlots()) {
    const int t = boardData->tunnel[s->x][s->y];
    if (t == 0) continue;
    // A tunnel cell closes all four diagonals whatever its code, leaving only the two straight
    // sides its code keeps open.
    for (Side side : {Side::TopLeft, Side::TopRight, Side::BottomRight, Side::BottomLeft}) s->SetWall(side);
    for (Side side : TunnelWalls(t))
      if (side != Side::Null) s->SetWall(side);
    DrawTunnel(*s, t);
  }
}

// The passage picture of a tunnel cell: straight for codes 1 and 2, a bend open to the bottom and the
// left turned a quarter at a time for codes 3 to 6.
void BoardManager::DrawTunnel(Slot& slot, int code) {
  // The child's name marks a picture already drawn, so repeated refreshes do not stack new ones.
  if (code < 1 || code > 6 || slot.gameObject()->findChild("Tunnel")) return;
  engine::GameObject* go = Item(code <= 2 ? "TunnelStraight" : "TunnelBend");
  if (!go) return;
  go->setName("Tunnel");
  go->transform().setParent(&slot.transform(), false);
  go->transform().setLocalPosition({0, 0, 0});
  // Code 3 gives 0 degrees, code 4 gives 90, code 5 gives 180 and code 6 gives 270.
  const float angle = code == 2 ? 90.f : code <= 2 ? 0.f : 90.f * static_cast<float>(code - 3);
  go->transform().setLocalRotation(engine::Quat::euler({0, 0, angle}));
}

void BoardManager::GenerateDropWalls() {
  for (int x = 0; x < width(); ++x)
    for (int y = 0; y < height(); ++y) {
      // The flag means the top edge of the cell, so the slot above gets the same wall on its
      // bottom.
      if (boardData->dropWallsH[x][y]) {
        Slot* here = GetSlot(x, y);
        Slot* above = GetSlot(x, y + 1);
        if (here && above) {
          above->SetDropWall(Side::Bottom);
          here->SetDropWall(Side::Top);
        } else {
          // A drop wall needs a slot on both sides. Without one the flag is cleared in the board
          // data itself, so later readers of the grid do not find it either.
          boardData->dropWallsH[x][y] = false;
        }
      }
      if (boardData->dropWallsV[x][y]) {
        Slot* here = GetSlot(x, y);
        Slot* right = GetSlot(x + 1, y);
        if (here && right) {
          right->SetDropWall(Side::Left);
          here->SetDropWall(Side::Right);
        } else {
          boardData->dropWallsV[x][y] = false;
        }
      }
    }
}

}  // namespace game
