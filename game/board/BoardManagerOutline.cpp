// The border around the board's cells and the tutorial highlight of the first move.
#include <cstdlib>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Templates.h"
#include "game/board/BoardManager.h"
#include "game/board/Slot.h"
#include "game/gamedata/MapData.h"
#include "game/level/GameMain.h"

namespace game {

namespace {

using O = BoardOutlineType;

// Neighbourhood code of a corner point to its piece: bit 1 upper left, 2 upper right, 4 lower left,
// 8 lower right.
constexpr O kOutlineOfCode[16] = {O::Null,    O::RoundRB, O::RoundLB, O::HB, O::RoundRT, O::VR, O::LT_RB, O::LT,
                                  O::RoundLT, O::RT_LB,   O::VL,      O::RT, O::HT,      O::LB, O::RB,    O::Null};

GoalTarget Target() { return MapData::main ? MapData::main->target : GoalTarget::NotAssign; }

// Road gates open the border: the round corners next to a gate cell become straight pieces.
O OpenAtGate(O type, int i, int j, int gx, int gy, int width, int height) {
  // Point i, j is the lower left corner of cell i, j, so a gate cell touches the points gx and gx
  // + 1, gy and gy + 1. For a gate at (4, 8) on a board 9 high, the point (5, 9) turns from
  // RoundRT to VR and (4, 9) from RoundLT to VL.
  if (gy == height - 1) {
    if (j - 1 != gy) return type;
    if (i - 1 == gx && type == O::RoundRT) return O::VR;
    if (i == gx && type == O::RoundLT) return O::VL;
  } else if (gy != 0 && gx == 0) {
    if (i != 0) return type;
    if (j - 1 == gy && type == O::RoundLT) return O::HT;
    if (j == gy && type == O::RoundLB) return O::HB;
  } else if (gx == width - 1) {
    if (i - 1 != gx) return type;
    if (j - 1 == gy && type == O::RoundRT) return O::HT;
    if (j == gy && type == O::RoundRB) return O::HB;
  } else if (gy == 0) {
    if (j != 0) return type;
    if (i - 1 == gx && type == O::RoundRB) return O::VR;
    if (i == gx && type == O::RoundLB) return O::VL;
  }
  return type;
}

// Exchanges the four round corners for their edge pieces; straight pieces and inner corners stay
// as they are.
O DiggingEdge(O type) {
  switch (type) {
    case O::RoundLT:
      return O::LT_Edge;
    case O::RoundRT:
      return O::RT_Edge;
    case O::RoundLB:
      return O::LB_Edge;
    case O::RoundRB:
      return O::RB_Edge;
    default:
      return type;
  }
}

}  // namespace

// Looks at the four cells that meet at the point. With only the upper right one present the code
// is 2, which gives RoundLB, that cell's lower left corner. No cells (0) or all four (15) give
// Null: there is no border at such a point.
BoardOutlineType BoardManager::GetOutlineType(int i, int j) const {
  auto has = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < MapData::MaxWidth && y < MapData::MaxHeight && GetSlot(x, y) != nullptr;
  };
  const int n = (has(i - 1, j) ? 1 : 0) | (has(i, j) ? 2 : 0) | (has(i - 1, j - 1) ? 4 : 0) | (has(i, j - 1) ? 8 : 0);
  return kOutlineOfCode[n];
}

void BoardManager::DrawBoardOutline() {
  // The old border goes at once. A caller that wants to keep it must empty BoardOutlineGroup
  // first, as MoveNextMap does.
  if (BoardOutlineGroup) engine::destroyImmediate(BoardOutlineGroup.get());
  engine::GameObject* group = engine::GameObject::create("outline", slotGroup.get());
  group->transform().setLocalPosition({0, 0, 0});
  BoardOutlineGroup = group;
  const int w = boardData->width, h = boardData->height;
  const float r = outlineRectObjectOffset, o = outlineRoundObjectOffset;
  const float hx = outlineStraightHOffsetX, hy = outlineStraightHOffsetY;
  const float vx = outlineStraightVOffsetX, vy = outlineStraightVOffsetY;
  const bool road = Target() == GoalTarget::Brisella;
  const bool digging = Target() == GoalTarget::Digging;
  // On the last sub-board the exit stays closed, as no board follows it.
  const bool lastSubLevel = MapData::main && CurrentMapIndex + 1 >= MapData::main->SubMapCount();
  // The loops run over corner points, one more than there are cells each way: 9 cells in a row
  // have 10 points.
  for (int i = 0; i <= w; ++i)
    for (int j = 0; j <= h; ++j) {
      O type = GetOutlineType(i, j);
      if (type == O::Null) continue;
      if (road) {
        type = OpenAtGate(type, i, j, boardData->gateEnterX, boardData->gateEnterY, w, h);
        if (!lastSubLevel) type = OpenAtGate(type, i, j, boardData->gateExitX, boardData->gateExitY, w, h);
      }
      engine::Vec3 at;
      // A round corner is placed from the one cell that is present, an inner corner from an empty
      // cell at the point. For LT, code 7, the lower right cell (i, j - 1) is the empty one.
      // Straight pieces are placed from a cell beside the line.
      switch (type) {
        case O::LT:
          at = GetSlotPosition(i, j - 1) + engine::Vec3{-r, r, 0};
          break;
        case O::RoundLT:
          at = GetSlotPosition(i, j - 1) + engine::Vec3{-o, o, 0};
          break;
        case O::RT:
          at = GetSlotPosition(i - 1, j - 1) + engine::Vec3{r, r, 0};
          break;
        case O::RoundRT:
          at = GetSlotPosition(i - 1, j - 1) + engine::Vec3{o, o, 0};
          break;
        case O::RoundLB:
          at = GetSlotPosition(i, j) + engine::Vec3{-o, -o, 0};
          break;
        case O::RB:
        case O::LT_RB:
          at = GetSlotPosition(i - 1, j) + engine::Vec3{r, -r, 0};
          break;
        case O::RoundRB:
          at = GetSlotPosition(i - 1, j) + engine::Vec3{o, -o, 0};
          break;
        case O::HT:
          at = GetSlotPosition(i, j - 1) + engine::Vec3{-hx, hy, 0};
          break;
        case O::HB:
          at = GetSlotPosition(i, j) + engine::Vec3{-hx, -hy, 0};
          break;
        case O::VL:
          at = GetSlotPosition(i, j) + engine::Vec3{-vx, -vy, 0};
          break;
        case O::VR:
          // At an opened top gate this asks for a cell above the board: gate (4, 8) and point (5,
          // 9) give (4, 9), so GetSlotPosition has to answer for cells outside it too.
          at = GetSlotPosition(i - 1, j) + engine::Vec3{vx, -vy, 0};
          break;
        case O::LB:
        case O::RT_LB:
          at = GetSlotPosition(i, j) + engine::Vec3{-r, -r, 0};
          break;
        default:
          break;
      }
      // Comes after the placing, because the switch above has no cases for the edge types and
      // would leave them at the origin.
      if (digging) type = DiggingEdge(type);
      engine::GameObject* piece =
          engine::Templates::instantiate(TemplateBoardOutlines[static_cast<size_t>(type)], group);
      if (!piece) continue;
      // The value returned by GetSlotPosition is used as a world position here, unlike
      // retPosition, which the slot tweens use as a local one.
      piece->transform().setPosition(at);
      if (digging)
        for (auto* sr : piece->getComponentsInChildren<engine::SpriteRenderer>(true)) sr->setSortingOrder(0);
    }
}

void BoardManager::DrawTutorialOutlineEffect() {
  objTutorialEffects.clear();
  enabledTutorialOutlineEffect = false;
  if (!boardData) return;
  const int x1 = boardData->tutorial1X, y1 = boardData->tutorial1Y;
  const int x2 = boardData->tutorial2X, y2 = boardData->tutorial2Y;
  // A negative coordinate means that the board has no tutorial move. The two cells must also be
  // direct neighbours, or nothing is drawn.
  if (x1 < 0 || y1 < 0 || x2 < 0 || y2 < 0) return;
  const bool row = std::abs(x1 - x2) == 1 && y1 == y2;
  const bool column = std::abs(y1 - y2) == 1 && x1 == x2;
  if (!row && !column) return;
  enabledTutorialOutlineEffect = true;
  // Puts the pair in a fixed order, the left or lower cell first, so the sides below need no
  // further cases: (5, 3) and (4, 3) give the start (4, 3) and the end (5, 3).
  const bool firstIsStart = x1 < x2 || (x1 == x2 && y1 <= y2);
  const int sx = firstIsStart ? x1 : x2, sy = firstIsStart ? y1 : y2;
  const int ex = firstIsStart ? x2 : x1, ey = firstIsStart ? y2 : y1;
  GameMain* gm = GameMain::main.get();
  if (gm && !gm->TemplateTutorialGuideCursor.empty())
    if (engine::GameObject* cursor = engine::Templates::instantiate(gm->TemplateTutorialGuideCursor, slotGroup.get())) {
      cursor->transform().setPosition(GetSlotPosition(sx, sy));
      cursor->transform().setLocalPosition(cursor->transform().localPosition() + engine::Vec3{10, 10, 0});
      objTutorialGuideCursor = cursor;
    }
  // Six pieces frame the pair as one box; the edge between the two cells gets none. In a row the
  // start lacks its right side and the end its left, in a column the start lacks its top and the
  // end its bottom.
  createTutorialOutlineEffect(sx, sy, Side::Bottom);
  createTutorialOutlineEffect(sx, sy, Side::Left);
  createTutorialOutlineEffect(sx, sy, row ? Side::Top : Side::Right);
  createTutorialOutlineEffect(ex, ey, row ? Side::Bottom : Side::Left);
  createTutorialOutlineEffect(ex, ey, Side::Right);
  createTutorialOutlineEffect(ex, ey, Side::Top);
  if (row)
    startRoutine(doTutorialCursorAnimation(sx, sy, ex, ey));
  else
    startRoutine(doTutorialCursorAnimation(sx, ey, ex, sy));
}

// Hangs the piece under the slot, so it follows when the slot moves. The picture stands upright at
// angle 0 and is turned by 90 degrees for the top and bottom sides.
void BoardManager::createTutorialOutlineEffect(int x, int y, Side side) {
  GameMain* gm = GameMain::main.get();
  Slot* slot = GetSlot(x, y);
  if (!gm || !slot || gm->TemplateTutorialOutlineEffect.empty()) return;
  engine::Vec3 at;
  float angle = 0;
  switch (side) {
    case Side::Top:
      at = {0, slotoffset / 2, 0};
      angle = 90;
      break;
    case Side::Bottom:
      at = {0, -slotoffset / 2, 0};
      angle = 90;
      break;
    case Side::Right:
      at = {slotoffset / 2, 0, 0};
      break;
    case Side::Left:
      at = {-slotoffset / 2, 0, 0};
      break;
    default:
      return;
  }
  engine::GameObject* piece = engine::Templates::instantiate(gm->TemplateTutorialOutlineEffect, slot->gameObject());
  if (!piece) return;
  piece->transform().setLocalPosition(at);
  piece->transform().setLocalRotation(engine::Quat::euler({0, 0, angle}));
  objTutorialEffects.push_back(piece);
}

// Repeats the swipe until the cursor is gone; one round takes 2.84 seconds. The cursor can be
// removed during any of the waits, so it is tested again before each tween.
engine::Routine BoardManager::doTutorialCursorAnimation(int startX, int startY, int endX, int endY) {
  for (;;) {
    if (!objTutorialGuideCursor) co_return;
    co_await engine::seconds(0.2);
    if (objTutorialGuideCursor) engine::Tweens::scale(objTutorialGuideCursor->transform(), 1.f, 0.2f);
    co_await engine::seconds(0.7);
    if (objTutorialGuideCursor)
      engine::Tweens::move(objTutorialGuideCursor->transform(), GetSlotPosition(endX, endY), 1);
    co_await engine::seconds(1);
    if (objTutorialGuideCursor) engine::Tweens::scale(objTutorialGuideCursor->transform(), 1.3f, 0.2f);
    co_await engine::seconds(0.2);
    if (objTutorialGuideCursor)
      engine::Tweens::move(objTutorialGuideCursor->transform(), GetSlotPosition(startX, startY), 0.74f);
    co_await engine::seconds(0.74);
  }
}

// Emptying objTutorialGuideCursor is also what ends doTutorialCursorAnimation, which tests it at
// the start of each round. Calling this with nothing drawn does no harm.
void BoardManager::RemoveTutorialOutlineEffect() {
  enabledTutorialOutlineEffect = false;
  for (auto& piece : objTutorialEffects)
    if (piece) engine::destroy(piece.get());
  objTutorialEffects.clear();
  if (objTutorialGuideCursor) engine::destroy(objTutorialGuideCursor.get());
  objTutorialGuideCursor.reset();
}

}  // namespace game
