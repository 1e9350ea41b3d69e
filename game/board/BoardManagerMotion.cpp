// The board in motion: the change to the next sub-board, single slots moved to other cells, the glow
// around moving and rotating groups, and the fade of the board's border while the board changes.
#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/Slot.h"
#include "game/board/SlotGenerator.h"
#include "game/board/SlotGravity.h"
#include "game/board/SpawnStringGamePlaying.h"
#include "game/foundation/Utils.h"
#include "game/gamedata/MapData.h"
#include "game/level/CPanelGameUI.h"
#include "game/level/GameMain.h"

namespace game {

namespace {

bool OnGrid(int x, int y) { return x >= 0 && y >= 0 && x < MapData::MaxWidth && y < MapData::MaxHeight; }

}  // namespace

// Walks the tree below root with a stack instead of recursion. A piece that a pool takes back
// keeps its own children, so the walk does not go below it; other objects are searched further.
// The root itself is not offered to the pools, and callers destroy it afterwards.
void BoardManager::ReturnPooledPieces(engine::GameObject* root) {
  auto pushChildren = [](engine::GameObject* go, std::vector<engine::Ref<engine::GameObject>>& out) {
    // The children are copied to a list before anything is despawned, so a change in the hierarchy
    // cannot upset the index loop.
    for (size_t i = 0; i < go->transform().childCount(); ++i) out.push_back(go->transform().getChild(i)->gameObject());
  };
  std::vector<engine::Ref<engine::GameObject>> pending;
  pushChildren(root, pending);
  while (!pending.empty()) {
    engine::GameObject* go = pending.back().get();
    pending.pop_back();
    if (!go) continue;
    // The pools are asked in turn, and the first that accepts the object ends the search.
    if (BoardPools::Despawn(BoardPools::kBlocks, go) || BoardPools::Despawn(BoardPools::kGameEffect, go) ||
        BoardPools::Despawn(BoardPools::kGamePlaying, go))
      continue;
    pushChildren(go, pending);
  }
}

namespace {

// Where the milk left the board: the next board lies beyond that edge.
engine::Vec3 ExitDirection(const MapBoardData& board) {
  // The bottom and top edges are tested before the left one, so an exit at (0, 0) leads down, not
  // left. Whatever matches none of the three tests leads right.
  if (board.gateExitY == 0) return {0, -1, 0};
  if (board.gateExitY == board.height - 1) return {0, 1, 0};
  if (board.gateExitX == 0) return {-1, 0, 0};
  return {1, 0, 0};
}

}  // namespace

engine::Routine BoardManager::GoNextMapOrClear() {
  // The index never runs past the last board: the caller clears the level there.
  if (!MapData::main || CurrentMapIndex + 1 >= MapData::main->SubMapCount()) co_return;
  ++CurrentMapIndex;
  engine::Routine move = MoveNextMap();
  co_await std::move(move);
}

// Builds the next sub-board beyond the exit while the old one is still in view, moves the camera
// across and then clears the old one away. The old group, border and ginger men are parked in
// separate references first, so that CreateBoard starts with empty members.
engine::Routine BoardManager::MoveNextMap() {
  engine::Routine quiet = Utils::WaitFor(
      [] {
        // GameMain is fetched anew at each poll, and a missing one counts as quiet, so the wait
        // cannot hang on it.
        GameMain* gm = GameMain::main.get();
        return !gm || gm->CanIWait();
      },
      0.1f);
  co_await std::move(quiet);
  if (GameMain* gm = GameMain::main.get()) gm->IsMovingNextMap = true;
  co_await engine::seconds(0.75);
  CPanelGameUI* display = CPanelGameUI::Instance();
  if (display) display->EnableGameCameraMasking(CPanelGameUI::GameCameraMaskingType::Brisella);
  if (slotGroup) {
    // The old board stops moving chips and making new ones.
    for (SlotGravity* g : slotGroup->getComponentsInChildren<SlotGravity>(true)) engine::destroy(g);
    for (SlotGenerator* g : slotGroup->getComponentsInChildren<SlotGenerator>(true)) g->setEnabled(false);
  }
  // The old group stays in the scene for the camera move; with slotGroup empty the new board gets
  // a group of its own.
  oldSlotGroup = slotGroup;
  slotGroup.reset();
  co_await engine::nextFrame();

  if (GameMain* gm = GameMain::main.get()) gm->SetBestMovesNull();
  // Taken while boardData still describes the board that is being left.
  const engine::Vec3 direction = boardData ? ExitDirection(*boardData) : engine::Vec3{1, 0, 0};
  ++MapData::main->currentBoardDataIndex;
  MapData::main->currentLineDataIndex = 0;
  // DrawBoardOutline destroys whatever BoardOutlineGroup holds, so without this the old border
  // would vanish before the camera has moved.
  engine::Ref<engine::GameObject> oldOutline = BoardOutlineGroup;
  BoardOutlineGroup.reset();
  // The old board's ginger men go with the old board, not with the build of the new one.
  engine::Ref<engine::GameObject> oldGingerMen = rescueGingerManGroup;
  rescueGingerManGroup.reset();
  const engine::Vec3 oldPosition = oldSlotGroup ? oldSlotGroup->transform().position() : transform().position();
  CreateBoard();
  const bool vertical = direction.y != 0;
  // The new board lies a full grid plus one cell away. If MaxHeight were 9, a move up would shift
  // it by 10 times slotoffset.
  const float n = static_cast<float>(vertical ? MapData::MaxHeight : MapData::MaxWidth);
  const engine::Vec3 step = direction * (slotoffset * n + slotoffset);
  if (slotGroup) slotGroup->transform().setPosition(oldPosition + step);
  // The camera travels by the same step as the new group, so the new board ends up where the old
  // one was on the screen. The wait below matches the tween's one second.
  if (engine::Camera* cam = engine::Camera::main())
    engine::Tweens::move(cam->transform(), cam->transform().position() + step, 1).setEase(engine::Ease::InOutSine);
  co_await engine::seconds(1);

  if (oldOutline) engine::destroy(oldOutline.get());
  if (oldGingerMen) engine::destroy(oldGingerMen.get());
  if (oldSlotGroup) {
    // The pooled blocks and effects have to leave the old group before it is destroyed, or they
    // would be lost to their pools.
    ReturnPooledPieces(oldSlotGroup.get());
    engine::destroy(oldSlotGroup.get());
  }
  oldSlotGroup.reset();
  if (display) display->DisableGameCameraMasking();
  if (GameMain* gm = GameMain::main.get()) gm->IsMovingNextMap = false;
}

// Brings a slot's generator in line with the tables for the cell it now stands on. A slot that has
// left a generator cell keeps the component switched off, ready for use if it comes to such a cell
// again.
void BoardManager::FollowGeneratorTable(Slot& slot) {
  const BoardPosition at(slot.x, slot.y);
  const bool makes = dicGeneratorDrop.ContainsKey(at) || dicGeneratorSpecialDrop.ContainsKey(at);
  SlotGenerator* g = slot.getComponent<SlotGenerator>();
  // Taken before a component may be added below, so a newly added generator counts as a change and
  // gets its mark.
  const bool made = g && g->enabled();
  if (makes && !g) g = slot.gameObject()->addComponent<SlotGenerator>();
  if (g) {
    g->setEnabled(makes);
    g->slot = &slot;
    g->slotForChip = slot.slotForChip;
  }
  slot.generator = makes;
  // The mark is touched only when the state changes. An old one is removed in both cases, so
  // switching on never leaves two.
  if (makes == made) return;
  if (engine::GameObject* mark = slot.gameObject()->findChild("GeneratorMark")) engine::destroyImmediate(mark);
  if (makes) PlaceGeneratorMark(slot);
}

// Moves the slot and its cell data at once and lets the picture follow by tween. The return value
// is the time the tween takes; with no slot or a target off the grid nothing moves and movingTime
// comes back unchanged. The target must be another cell, since the source is cleared last, and its
// former occupant must already be dealt with, since its entry is overwritten.
float BoardManager::MoveSlot(int fromX, int fromY, int targetX, int targetY, float movingTime,
                             engine::Ease easeType) {
  Slot* slot = GetSlot(fromX, fromY);
  if (!slot || !OnGrid(targetX, targetY)) return movingTime;
  slots[static_cast<size_t>(SlotKey(targetX, targetY))] = slot;
  slots[static_cast<size_t>(SlotKey(fromX, fromY))].reset();
  MapBoardData& d = *boardData;
  d.slots[targetX][targetY] = true;
  d.slots[fromX][fromY] = false;
  d.chips[targetX][targetY] = d.chips[fromX][fromY];
  d.blocks[targetX][targetY] = d.blocks[fromX][fromY];
  d.tunnel[targetX][targetY] = d.tunnel[fromX][fromY];
  d.chips[fromX][fromY] = 0;
  d.blocks[fromX][fromY] = IBlockType::None;
  d.tunnel[fromX][fromY] = 0;
  d.safeObsSlot[targetX][targetY] = d.safeObsSlot[fromX][fromY];
  slot->x = targetX;
  slot->y = targetY;
  // Local to the slot group, so a move is right while the group itself scales in.
  GetSlotPosition(targetX, targetY);
  const engine::Vec3 to = retPosition;
  const float distance = (slot->transform().localPosition() - to).length();
  // The time grows with the cube root of the distance: one cell takes movingTime, eight cells take
  // twice that, and no distance takes none.
  const float t = movingTime * std::cbrt(distance / slotoffset);
  engine::Tweens::localMove(slot->transform(), to, t).setEase(easeType);
  return t;
}

// Swells the object to 1.2, holds it and shrinks it back, 0.98 seconds in all. It may be destroyed
// during the waits, hence the second test.
engine::Routine BoardManager::TweenScaleSlot(engine::Ref<engine::GameObject> obj, engine::Ease easeType) {
  if (!obj) co_return;
  engine::Tweens::scale(obj->transform(), 1.2f, 0.24f).setEase(easeType);
  co_await engine::seconds(0.24);
  co_await engine::seconds(0.5);
  if (!obj) co_return;
  engine::Tweens::scale(obj->transform(), 1.0f, 0.24f).setEase(easeType);
  co_await engine::seconds(0.24);
}

// Gives a bit for each side where the map has no neighbour. In a group of two cells side by side,
// the left one gets Left, Bottom and Top but not Right, so no line is drawn between them.
int BoardManager::GetOutlineSideType(const BoardGrid<bool>& map, int x, int y) {
  auto in = [&](int cx, int cy) { return OnGrid(cx, cy) && map[cx][cy]; };
  int sides = 0;
  if (x == 0 || !in(x - 1, y)) sides |= static_cast<int>(SideCheckFill::Left);
  if (x + 1 == MapData::MaxWidth || !in(x + 1, y)) sides |= static_cast<int>(SideCheckFill::Right);
  if (y == 0 || !in(x, y - 1)) sides |= static_cast<int>(SideCheckFill::Bottom);
  if (y + 1 == MapData::MaxHeight || !in(x, y + 1)) sides |= static_cast<int>(SideCheckFill::Top);
  return sides;
}

engine::GameObject* BoardManager::CreateMovableBoardEffect(engine::Transform& parent) {
  engine::GameObject* go = SpawnStringGamePlaying::GetSpawnObject(SpawnStringGamePlayingType::MovableBoardEffect);
  if (!go) return nullptr;
  go->transform().setParent(&parent, false);
  // Sets a known rotation, whatever the spawned object came with.
  go->transform().setLocalRotation(engine::Quat{});
  return go;
}

void BoardManager::DrawOutlineEffect(std::vector<engine::Ref<engine::GameObject>>* list, engine::Transform& parent,
                                     int sides) {
  struct Piece {
    SideCheckFill flag;
    engine::Vec3 at;
    float angle;
  };
  // A piece sits half a cell from the centre, on the edge itself. The angles turn one and the same
  // picture, which at 0 fits the left side.
  const float h = slotoffset / 2;
  const Piece pieces[] = {{SideCheckFill::Left, {-h, 0, 0}, 0},
                          {SideCheckFill::Right, {h, 0, 0}, 180},
                          {SideCheckFill::Top, {0, h, 0}, 270},
                          {SideCheckFill::Bottom, {0, -h, 0}, 90}};
  for (const Piece& p : pieces) {
    if ((sides & static_cast<int>(p.flag)) == 0) continue;
    engine::GameObject* go = CreateMovableBoardEffect(parent);
    if (!go) continue;
    go->transform().setLocalPosition(p.at);
    go->transform().setLocalRotation(engine::Quat::euler({0, 0, p.angle}));
    // The list lets the owner remove the pieces later; callers that pass null do without it.
    if (list) list->push_back(go);
  }
}

// Draws the glow around the group where it stands now: at the target when the next move is a
// reverse one, otherwise at the start.
void BoardManager::DrawMovingSlotOutlineEffect(MapDataMovingSlot& movingSlot) {
  movingSlot.ClearEffects();
  if (!boardData) return;
  const int left = movingSlot.isMoveReverse() ? movingSlot.targetX : movingSlot.startX;
  const int top = movingSlot.isMoveReverse() ? movingSlot.targetY : movingSlot.startY;
  BoardGrid<bool> map = MakeBoardGrid(false);
  // The given corner is the upper left one and rows count downwards: left 2, top 5, width 3 and
  // height 2 cover x 2 to 4 and y 5 to 4.
  for (int c = 0; c < movingSlot.width; ++c)
    for (int r = 0; r < movingSlot.height; ++r)
      if (OnGrid(left + c, top - r)) map[left + c][top - r] = boardData->slots[left + c][top - r];
  // A second pass is needed because the sides depend on the neighbours: with the map half filled,
  // lines would appear inside the group.
  for (int c = 0; c < movingSlot.width; ++c)
    for (int r = 0; r < movingSlot.height; ++r)
      if (Slot* s = OnGrid(left + c, top - r) && map[left + c][top - r] ? GetSlot(left + c, top - r) : nullptr)
        DrawOutlineEffect(&movingSlot.listEffects, s->transform(), GetOutlineSideType(map, s->x, s->y));
}

void BoardManager::DrawRotationSlotOutlineEffect(MapDataRotationSlot& rotationSlot) {
  rotationSlot.ClearEffects();
  if (!boardData) return;
  const int size = rotationSlot.size;
  const int left = rotationSlot.centerX - size / 2;
  // Size 3 around (4, 4) covers x 3 to 5 and y 5 to 3. With size 2 the half is 1: a grid centre at
  // (4, 4) covers x 3 to 4 and y 4 to 3, while without isGrid the rows are 5 to 4.
  const int top = rotationSlot.centerY + size / 2 - (rotationSlot.isGrid ? 1 : 0);
  BoardGrid<bool> map = MakeBoardGrid(false);
  for (int x = left; x < left + size; ++x)
    for (int y = top; y > top - size; --y)
      if (OnGrid(x, y)) map[x][y] = boardData->slots[x][y];
  for (int x = left; x < left + size; ++x)
    for (int y = top; y > top - size; --y)
      if (Slot* s = OnGrid(x, y) && map[x][y] ? GetSlot(x, y) : nullptr)
        DrawOutlineEffect(&rotationSlot.listEffects, s->transform(), GetOutlineSideType(map, x, y));
}

namespace {

// Sets the colour to white as well as the alpha, so a tint on a border piece does not survive a
// fade.
void SetOutlineAlpha(engine::GameObject* group, float alpha) {
  if (!group) return;
  for (auto* sr : group->getComponentsInChildren<engine::SpriteRenderer>(true))
    sr->setColor(engine::Color{1, 1, 1, alpha});
}

}  // namespace

// A fade still running is stopped first; otherwise two routines would set different alphas in the
// same frame.
void BoardManager::FadeBoardOutline(bool isFadeIn) {
  if (fadeOutline_.running()) stopRoutine(fadeOutline_);
  fadeOutline_ = startRoutine(FadeBoardOutlineRoutine(isFadeIn));
}

engine::Routine BoardManager::FadeBoardOutlineRoutine(bool isFadeIn) {
  constexpr float kFade = 0.42f;
  for (float t = 0; t < kFade; t += engine::Time::deltaTime()) {
    // The group is read anew each frame, so a border redrawn during the fade is picked up.
    // Halfway, at t = 0.21, the alpha is 0.5 in both directions.
    SetOutlineAlpha(BoardOutlineGroup.get(), isFadeIn ? t / kFade : (kFade - t) / kFade);
    co_await engine::nextFrame();
  }
}

void BoardManager::OffBoardOutline() { SetOutlineAlpha(BoardOutlineGroup.get(), 0); }

}  // namespace game
