// The board's own motion between the player's moves: moving groups slide, rotation groups turn a
// quarter, rails carry their cells' contents one step. Each holds play while it runs.
#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BlockInterface.h"
#include "game/board/BoardManager.h"
#include "game/board/Chip.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/SlotGravity.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/Utils.h"
#include "game/gamedata/MapData.h"
#include "game/level/BusyHold.h"
#include "game/level/GameMain.h"
#include "game/level/PlayHold.h"

namespace game {

namespace {

// Guards direct indexing into the board's grids, which are MaxWidth by MaxHeight.
bool OnGrid(int x, int y) { return x >= 0 && y >= 0 && x < MapData::MaxWidth && y < MapData::MaxHeight; }

// The condition holds a reference to gm, so gm has to outlive the returned routine.
engine::Routine QuietFor(GameMain& gm) { return Utils::WaitFor([&gm] { return gm.CanIWait(); }, 0.1f); }

void SetSortingLayer(engine::GameObject* root, int layerId) {
  for (auto* sr : root->getComponentsInChildren<engine::SpriteRenderer>(true)) sr->setSortingLayerID(layerId);
}

}  // namespace

// Play and drops are off and the board counts as busy while a motion runs; the play hold is counted,
// so rotation groups turning at once cannot hand play back while another still turns.
namespace {

// Constructing it raises both holds. DoMoveBoard calls Release before its closing wait, and
// DoMoveRailBoard gets the same order by keeping the hold in an inner block.
struct MotionHold {
  PlayHold play;
  BusyHold busy;
  MotionHold() {
    play.Raise();
    busy.Raise(&GameMain::animate);
  }
  void Release() {
    play.Lower();
    busy.Lower();
  }
};

}  // namespace

// Lists each cell of the group with the cell it moves to, leading edge first. A group 2 wide and 1
// high going from (3,5) to (4,5) gives (4,5) to (5,5), then (3,5) to (4,5); in the other order the
// first step would land on a cell that has not been vacated.
std::vector<GameMain::FromToCoordinate> GameMain::GetMovingPathEachSlot(const MapDataMovingSlot& movingSlot) const {
  int sx = movingSlot.startX, sy = movingSlot.startY, tx = movingSlot.targetX, ty = movingSlot.targetY;
  // A group on its way back stands at its target, so swapping the ends makes sx, sy the corner it
  // occupies now.
  if (movingSlot.isMoveReverse()) {
    std::swap(sx, tx);
    std::swap(sy, ty);
  }
  std::vector<FromToCoordinate> path;
  const int w = movingSlot.width, h = movingSlot.height;
  for (int c = 0; c < w; ++c) {
    // Moving right starts with the rightmost column; otherwise the leftmost goes first.
    const int x = tx > sx ? sx + w - 1 - c : sx + c;
    for (int r = 0; r < h; ++r) {
      // The start corner is the top row and y falls going down the board, so a downward move
      // starts with the bottom row, sy - h + 1.
      const int y = ty < sy ? sy - h + 1 + r : sy - r;
      path.push_back({x, y, x + tx - sx, y + ty - sy});
    }
  }
  return path;
}

void GameMain::CheckRescueGingerManEverywhere() {
  // The scan covers the whole grid because a motion can bring a piece to many cells at once; with
  // none left to rescue it is skipped.
  if (countOfEachTargetCount[static_cast<size_t>(CollectBlockType::RescueGingerMan)] <= 0) return;
  for (int x = 0; x < MapData::MaxWidth; ++x)
    for (int y = 0; y < MapData::MaxHeight; ++y) CheckRescueGingerMan(x, y);
}

// Runs the motions strictly one after another: digging, rails, moving groups, rotation groups. The
// board pointer is read again after each, because the board can go away while a motion is awaited.
engine::Routine GameMain::DoDynamicBoardMotion(bool firstMove) {
  BoardManager* bm = BoardManager::main.get();
  if (!bm || !bm->boardData) co_return;
  if (MapData::main && MapData::main->target == GoalTarget::Digging && CheckDiggingCondition()) {
    engine::Routine dig = bm->ProcessDigMoveNextLine();
    co_await std::move(dig);
  }
  bm = BoardManager::main.get();
  if (!bm || !bm->boardData || isGameResult) co_return;
  // The level's first pass leaves the rails (like the crows) for the player's first move.
  if (!firstMove && !bm->listRailStartSlot.empty()) {
    engine::Routine rails = DoMoveRailBoard();
    co_await std::move(rails);
  }
  bm = BoardManager::main.get();
  if (bm && bm->boardData && !bm->boardData->listMovingSlot.empty()) {
    engine::Routine move = DoMoveBoard(firstMove);
    co_await std::move(move);
  }
  bm = BoardManager::main.get();
  if (bm && bm->boardData && !bm->boardData->listRotationSlot.empty()) {
    engine::Routine turn = DoRotationBoard(firstMove);
    co_await std::move(turn);
  }
}

// Slides the groups' slots first and carries the per-cell generator data over afterwards, when the
// slots have arrived. That second pass uses the same steps in the same order.
engine::Routine GameMain::DoMoveBoard(bool firstMove) {
  engine::Routine quiet = QuietFor(*this);
  co_await std::move(quiet);
  BoardManager* bm = BoardManager::main.get();
  if (isGameResult || !bm || !bm->boardData) co_return;
  MotionHold hold;
  // Holds the from and to cells of this move alone, so the entries of the previous one are dropped
  // first.
  moveGeneratorPosition.clear();
  std::vector<MapDataMovingSlot*> moved;
  std::vector<FromToCoordinate> steps;
  for (MapDataMovingSlot& group : bm->boardData->listMovingSlot) {
    // On the first move all groups go; later just those with their trigger set.
    if (!group.isTrigger && !firstMove) continue;
    SoundSFX::Play(SFXIndex::GameBoardMove);
    for (const FromToCoordinate& s : GetMovingPathEachSlot(group)) {
      // A step with either end off the grid is left out, while the rest of the group still moves.
      if (!OnGrid(s.FromX, s.FromY) || !OnGrid(s.ToX, s.ToY)) continue;
      waitingTimeOfMoveBoard =
          bm->MoveSlot(s.FromX, s.FromY, s.ToX, s.ToY, waitingTimeMovingBoardByOne, engine::Ease::OutQuad);
      moveGeneratorPosition[BoardPosition(s.FromX, s.FromY)] = BoardPosition(s.ToX, s.ToY);
      steps.push_back(s);
    }
    moved.push_back(&group);
  }
  // Nothing slid, so there is nothing to wait for or redraw, but the groups taking part still have
  // to be told that their move is over.
  if (steps.empty()) {
    for (MapDataMovingSlot* group : moved) group->MoveEndGamePlay();
    co_return;
  }
  bm->OffBoardOutline();
  co_await engine::seconds(waitingTimeOfMoveBoard);
  if (!BoardManager::main) co_return;
  bm->DrawBoardOutline();
  bm->FadeBoardOutline(true);
  for (MapDataMovingSlot* group : moved) {
    group->MoveEndGamePlay();
    bm->DrawMovingSlotOutlineEffect(*group);
  }
  // Leading edge first, as the slots moved, so a table is never moved onto one still to move.
  for (const FromToCoordinate& s : steps) {
    bm->bringDownGenerator[s.ToX][s.ToY] = bm->bringDownGenerator[s.FromX][s.FromY];
    bm->bringDownGenerator[s.FromX][s.FromY] = false;
    const BoardPosition from(s.FromX, s.FromY), to(s.ToX, s.ToY);
    // If the target cell already has a table of its own, that one is kept and the table at the old
    // cell stays where it is. The special drops below follow the same rule.
    if (const MapDataGeneratorDrop* drop = bm->dicGeneratorDrop.TryGet(from); drop && !bm->dicGeneratorDrop.ContainsKey(to)) {
      bm->dicGeneratorDrop.Add(to, *drop);
      bm->dicGeneratorDrop.Remove(from);
    }
    if (const MapDataGeneratorSpecialDrop* drop = bm->dicGeneratorSpecialDrop.TryGet(from);
        drop && !bm->dicGeneratorSpecialDrop.ContainsKey(to)) {
      bm->dicGeneratorSpecialDrop.Add(to, *drop);
      bm->dicGeneratorSpecialDrop.Remove(from);
    }
  }
  bm->RefreshNearSlots();
  SlotGravity::Reshading();
  // The pieces have changed cells without a match, so the rescue cells must be checked here.
  CheckRescueGingerManEverywhere();
  // The cells the groups left open fill before the turn goes on.
  hold.Release();
  engine::Routine settled = QuietFor(*this);
  co_await std::move(settled);
}

// Starts a routine for each group so that the squares turn together. Their handles are not
// awaited; the quiet wait at the end is what stands between the turns and the caller.
engine::Routine GameMain::DoRotationBoard(bool firstMove) {
  engine::Routine quiet = QuietFor(*this);
  co_await std::move(quiet);
  BoardManager* bm = BoardManager::main.get();
  if (!isGameResult && bm && bm->boardData)
    for (size_t i = 0; i < bm->boardData->listRotationSlot.size(); ++i)
      startRoutine(DoRotationBoardEachBoard(static_cast<int>(i), firstMove));
  engine::Routine settled = QuietFor(*this);
  co_await std::move(settled);
}

namespace {

// The cell a square's cell reaches by a quarter turn; (i, j) count columns from the left and rows
// from the top.
int2 QuarterTurn(int i, int j, int n, bool clockwise) { return clockwise ? int2{n - 1 - j, i} : int2{j, n - 1 - i}; }

// Pairs a slot with the cell it is going to. The target is kept apart until the whole square has
// been gathered, as the slots are looked up by their old cells during that loop.
struct TurningSlot {
  engine::Ref<Slot> slot;
  int toX = 0;
  int toY = 0;
};

// What the board data says of a cell of the square, noted for the cell it turns to.
struct TurnedCell {
  int x = 0;
  int y = 0;
  int chip = 0;
  IBlockType block = IBlockType::None;
};

}  // namespace

// Takes the square's slots off the grid and puts them under a temporary centre, which is enlarged,
// turned and shrunk; then the slots and the noted cell contents are entered at their new cells.
// Several of these run side by side, so each must touch just its own square in what it writes
// after a wait.
engine::Routine GameMain::DoRotationBoardEachBoard(int groupIndex, bool firstMove) {
  BoardManager* bm = BoardManager::main.get();
  if (!bm || !bm->boardData || !bm->slotGroup) co_return;
  auto& groups = bm->boardData->listRotationSlot;
  if (groupIndex < 0 || groupIndex >= static_cast<int>(groups.size())) co_return;
  MapDataRotationSlot& group = groups[static_cast<size_t>(groupIndex)];
  if (!group.isTrigger && !firstMove) co_return;
  MotionHold hold;
  MapBoardData& data = *bm->boardData;

  engine::GameObject* center = engine::GameObject::create("rotation_center", bm->slotGroup.get());
  // The waits below can outlast the centre; this ref is how the routine notices.
  engine::Ref<engine::GameObject> centerRef = center;
  // Called for its side effect of setting retPosition, so the pivot must be copied before the next
  // call.
  bm->GetSlotPosition(group.centerX, group.centerY);
  engine::Vec3 pivot = bm->retPosition;  // local to the slot group
  if (group.isGrid) {
    const engine::Vec3 a = bm->GetSlotPosition(0, 0), b = bm->GetSlotPosition(1, 1);
    // With isGrid set the pivot lies on the corner between four cells, half a slot back from the
    // centre cell on both axes.
    pivot = pivot - (b - a) * 0.5f;
  }
  center->transform().setLocalPosition(pivot);
  SoundSFX::Play(SFXIndex::GameBoardRotate);
  const float angle = group.isClockwork ? -90.f : 90.f;

  const int n = group.size;
  const int left = group.centerX - n / 2;
  // Size 3 around (4,4) covers x 3 to 5 and y 5 down to 3, with (4,4) in the middle. Size 2 with
  // isGrid covers x 3 to 4 and y 4 down to 3, whose middle is (3.5, 3.5), matching the shifted
  // pivot.
  const int top = group.centerY + n / 2 - (group.isGrid ? 1 : 0);
  std::vector<TurningSlot> turning;
  // Only the square's own cells are noted and written back: other squares and rails change the rest of
  // the board data while this one turns.
  std::vector<TurnedCell> noted;
  // A copy, so that the loop goes on reading the old layout from data.slots while it fills in the
  // new one.
  BoardGrid<bool> slotsAfter = data.slots;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const int x = left + i, y = top - j;
      // For n = 3 clockwise, the top left cell (0,0) goes to (2,0) at the top right, (2,0) goes to
      // (2,2), and (1,1) stays. Counterclockwise, (0,0) goes to (0,2) at the bottom left.
      const int2 d = QuarterTurn(i, j, n, group.isClockwork);
      const int tx = left + d.x, ty = top - d.y;
      if (!OnGrid(x, y) || !OnGrid(tx, ty)) continue;
      slotsAfter[tx][ty] = data.slots[x][y];
      noted.push_back({tx, ty, data.chips[x][y], data.blocks[x][y]});
      if (Slot* s = bm->GetSlot(x, y)) {
        turning.push_back({s, tx, ty});
        s->transform().setParent(&center->transform(), true);
      }
      // The grid entry stays empty during the turn and is filled again, under the new cell's key,
      // in the write-back below.
      bm->slots[static_cast<size_t>(BoardManager::SlotKey(x, y))].reset();
    }
  for (TurningSlot& t : turning) {
    t.slot->x = t.toX;
    t.slot->y = t.toY;
  }
  // No wait lies between the copy and this assignment, so replacing the whole grid cannot undo a
  // change made by another square.
  data.slots = slotsAfter;

  bm->FadeBoardOutline(false);
  SetSortingLayer(center, GameEffectSortingLayerID);
  engine::Tweens::scale(center->transform(), 1.2f, 0.24f).setEase(engine::Ease::OutBack);
  co_await engine::seconds(0.24);
  // One tween turns the square and keeps its candies and blockers upright.
  std::vector<engine::Ref<engine::GameObject>> upright;
  for (TurningSlot& t : turning) {
    if (Chip* c = t.slot->GetChip()) upright.push_back(c->gameObject());
    if (BlockInterface* b = t.slot->GetBlock()) upright.push_back(b->gameObject());
  }
  // Used both by the tween and once after it. It captures by value and tests its refs because the
  // tween may call it when this routine's locals or some of the objects are gone.
  auto turnTo = [centerRef, upright](float a) {
    if (!centerRef) return;
    centerRef->transform().setLocalRotation(engine::Quat::euler({0, 0, a}));
    // Sets the world rotation, which cancels what the object inherits from the turning centre.
    for (const auto& go : upright)
      if (go) go->transform().setRotation(engine::Quat{});
  };
  // The tween's getter and setter must work on the same number, and a shared pointer keeps it
  // alive for as long as either of them exists.
  auto current = std::make_shared<float>(0.f);
  engine::Tweens::to<float>([current] { return *current; },
                            [current, turnTo](float a) {
                              *current = a;
                              turnTo(a);
                            },
                            angle, RoationBoardAnimationDuration)
      .setTarget(center);
  co_await engine::seconds(RoationBoardAnimationDuration);
  // Sets the exact final angle, in case the tween's last step has not run when the wait ends.
  turnTo(angle);
  if (!centerRef) co_return;
  engine::Tweens::scale(center->transform(), 1.0f, 0.24f).setDelay(0.1f);
  // Covers the 0.1 s delay and the 0.24 s of shrinking started above.
  co_await engine::seconds(0.34);
  bm = BoardManager::main.get();
  // data and group refer into the board data this turn began with. If the board now has different
  // data, writing through them would reach the wrong level or freed memory, so the comparison
  // comes before their next use.
  if (!centerRef || !bm || !bm->slotGroup || bm->boardData != &data) co_return;
  SetSortingLayer(center, DefaultSortingLayerID);

  // Written at the target cells from values noted before the turn, so the order does not matter
  // and no cell is read after being overwritten.
  for (const TurnedCell& c : noted) {
    data.chips[c.x][c.y] = c.chip;
    data.blocks[c.x][c.y] = c.block;
  }
  for (TurningSlot& t : turning) {
    Slot* s = t.slot.get();
    if (!s) continue;
    // x and y already name the new cell, so this fills the entries emptied at the start, each by
    // the slot that turned into it.
    bm->slots[static_cast<size_t>(BoardManager::SlotKey(s->x, s->y))] = s;
    bm->FollowGeneratorTable(*s);
    s->transform().setParent(&bm->slotGroup->transform(), true);
    const engine::Vec3 p = s->transform().localPosition();
    // Rounding removes the small fractions that rotating and scaling leave in the position, which
    // would otherwise add up over repeated turns.
    s->transform().setLocalPosition({std::nearbyint(p.x), std::nearbyint(p.y), p.z});
    // The slot came out of the centre a quarter turn round. It and its contents are set upright
    // again, so the next turn starts from zero.
    s->transform().setLocalRotation(engine::Quat{});
    if (Chip* c = s->GetChip()) c->transform().setLocalRotation(engine::Quat{});
    if (BlockInterface* b = s->GetBlock()) b->transform().setLocalRotation(engine::Quat{});
  }
  // Comes after the slots have gone back under the slot group, since children left under the
  // centre would go with it.
  engine::destroy(center);
  bm->DrawBoardOutline();
  bm->FadeBoardOutline(true);
  bm->DrawRotationSlotOutlineEffect(group);
  bm->RefreshNearSlots();
  SlotGravity::Reshading();
  CheckRescueGingerManEverywhere();
  co_await engine::nextFrame();
  group.MoveEndGamePlay();
}

namespace {

// Where carried contents start when the rail jumps to a slot: just outside it, on the side its
// rail picture comes in from.
engine::Vec3 RailEntryOffset(int code) {
  const float d = BoardManager::slotoffset;
  switch (code) {
    case 1: case 6: case 11: return {-d, 0, 0};
    case 2: case 8: case 9: return {d, 0, 0};
    case 3: case 7: case 10: return {0, d, 0};
    case 4: case 5: case 12: return {0, -d, 0};
    // For a code outside 1 to 12 the contents start at the slot's own position, with no slide in.
    default: return {0, 0, 0};
  }
}

// What travels along a rail as one unit: the candy, the blocker and the slot's gravity flag. The
// default value stands for an empty slot with gravity on.
struct RailLoad {
  engine::Ref<Chip> chip;
  engine::Ref<BlockInterface> block;
  bool gravity = true;
};

RailLoad TakeLoad(Slot& s) { return {s.GetChip(), s.GetBlock(), s.gravity}; }

void PutLoad(BoardManager& bm, Slot& from, Slot& to, const RailLoad& load, float time) {
  // Neighbouring cells differ by 1 in total, so (2,3) to (2,4) slides across, while (2,0) to (2,8)
  // gives 8 and is treated as a jump. A jump places the contents at the entry side first, instead
  // of letting them cross the board.
  const bool jump = std::abs(from.x - to.x) + std::abs(from.y - to.y) > 1;
  const engine::Vec3 entry = jump ? RailEntryOffset(bm.boardData->railImage[to.x][to.y]) : engine::Vec3{0, 0, 0};
  if (Chip* c = load.chip.get()) {
    to.SetChip(c);
    if (jump) c->transform().setLocalPosition(entry);
    engine::Tweens::localMove(c->transform(), {0, 0, c->transform().localPosition().z}, time);
  } else {
    // An empty load must be written too, or the slot would keep a candy that has already been
    // handed on to the next one. The blocker branch does the same.
    to.SetChip(nullptr);
  }
  if (BlockInterface* b = load.block.get()) {
    to.SetBlock(b);
    // The blocker's own link has to follow it, or it would still name the slot it left.
    b->slot = &to;
    if (jump) b->transform().setLocalPosition(entry);
    engine::Tweens::localMove(b->transform(), {0, 0, b->transform().localPosition().z}, time);
  } else {
    to.SetBlock(nullptr);
  }
  to.gravity = load.gravity;
}

}  // namespace

engine::Routine GameMain::DoMoveRailBoard() {
  engine::Routine quiet = QuietFor(*this);
  co_await std::move(quiet);
  BoardManager* bm = BoardManager::main.get();
  if (!bm || !bm->boardData) co_return;
  {
    MotionHold hold;
    std::vector<Slot*> carriedOnto;
    for (const engine::Ref<Slot>& startRef : bm->listRailStartSlot) {
      Slot* start = startRef.get();
      if (!start) continue;
      // Shifts the loop by one with a single load in hand. For A to B to C and back to A: A's load
      // is taken, B's is remembered before A's is put there, C's before B's is put there, and
      // finally C's goes onto A.
      RailLoad carried = TakeLoad(*start);
      Slot* prev = start;
      // Bounded by the cells, so a rail that never closes cannot spin for good.
      for (int guard = 0; guard <= MapData::MaxWidth * MapData::MaxHeight; ++guard) {
        Slot* next = prev->railNextSlot.get();
        if (!next) break;
        // A slot must be read before PutLoad overwrites it. The start is the exception: its load
        // was taken first and has moved on already, so reading it again would be pointless.
        RailLoad remembered = next == start ? RailLoad{} : TakeLoad(*next);
        PutLoad(*bm, *prev, *next, carried, MoveRailAnimationDuration);
        carriedOnto.push_back(next);
        if (next == start) break;
        carried = remembered;
        prev = next;
      }
    }
    // A jail or slime child keeps the candy of the slot it now stands on, not of the one it left.
    BlockInterface::RehomeCandyHolds(carriedOnto);
    // One wait serves all the rails, because their tweens were started together in the loop above.
    co_await engine::seconds(MoveRailAnimationDuration);
    SlotGravity::Reshading();
  }
  engine::Routine settled = QuietFor(*this);
  co_await std::move(settled);
}

// Lets a moving group swell briefly without moving it, and just while onFirstAction is set. An
// index out of range is ignored.
engine::Routine GameMain::DoScaleMovingBoard(int groupIndex) {
  BoardManager* bm = BoardManager::main.get();
  if (!onFirstAction || !bm || !bm->boardData || !bm->slotGroup) co_return;
  auto& groups = bm->boardData->listMovingSlot;
  if (groupIndex < 0 || groupIndex >= static_cast<int>(groups.size())) co_return;
  const MapDataMovingSlot& g = groups[static_cast<size_t>(groupIndex)];
  std::vector<engine::Ref<Slot>> members;
  // The start cell is the top left corner, so rows count downwards from startY. Cells without a
  // slot are passed over.
  for (int c = 0; c < g.width; ++c)
    for (int r = 0; r < g.height; ++r)
      if (Slot* s = bm->GetSlot(g.startX + c, g.startY - r)) members.push_back(s);
  // Called to set retPosition, which PulseSlots takes as the point the group scales about.
  bm->GetSlotPosition(g.startX, g.startY);
  engine::Routine pulse = PulseSlots(members, bm->retPosition);
  co_await std::move(pulse);
}

engine::Routine GameMain::DoScaleRotationBoard(int groupIndex) {
  BoardManager* bm = BoardManager::main.get();
  if (!onFirstAction || !bm || !bm->boardData || !bm->slotGroup) co_return;
  auto& groups = bm->boardData->listRotationSlot;
  if (groupIndex < 0 || groupIndex >= static_cast<int>(groups.size())) co_return;
  const MapDataRotationSlot& g = groups[static_cast<size_t>(groupIndex)];
  // The same square as in DoRotationBoardEachBoard; the two formulas must stay in step, or the
  // pulse would point out other cells than the ones that turn.
  const int left = g.centerX - g.size / 2, top = g.centerY + g.size / 2 - (g.isGrid ? 1 : 0);
  std::vector<engine::Ref<Slot>> members;
  for (int i = 0; i < g.size; ++i)
    for (int j = 0; j < g.size; ++j)
      if (Slot* s = bm->GetSlot(left + i, top - j)) members.push_back(s);
  bm->GetSlotPosition(g.centerX, g.centerY);
  engine::Routine pulse = PulseSlots(members, bm->retPosition);
  co_await std::move(pulse);
}

// Expects a live board with a slot group and slots that exist, which both callers check just
// before. The list is taken by value so that it lasts through the wait.
engine::Routine GameMain::PulseSlots(std::vector<engine::Ref<Slot>> members, engine::Vec3 at) {
  BoardManager* bm = BoardManager::main.get();
  engine::GameObject* center = engine::GameObject::create("scale_center", bm->slotGroup.get());
  center->transform().setLocalPosition(at);
  for (auto& s : members) s->transform().setParent(&center->transform(), true);
  engine::Routine pulse = bm->TweenScaleSlot(center, engine::Ease::OutQuad);
  co_await std::move(pulse);
  bm = BoardManager::main.get();
  // Either the board or single slots may have gone during the pulse. Those that remain must leave
  // the temporary centre before it is destroyed.
  for (auto& s : members)
    if (s && bm && bm->slotGroup) s->transform().setParent(&bm->slotGroup->transform(), true);
  engine::destroy(center);
}

}  // namespace game
