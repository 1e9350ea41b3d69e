/*
 * Implements one board cell: what it holds, which cells it borders, and its rock-candy, jelly,
 * milk and empty-cell layers. Changes of chip, block and rock candy are also written to the shared
 * board data, so they should go through the setters here. Initialize links the neighbours, SetWall
 * cuts links afterwards, and the drop queries read what is left relative to the cell's drop
 * direction. Jelly and milk set their state flags separately from their pictures, because the
 * effects take time and other cells read the flags meanwhile.
 */
#include "game/board/Slot.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BlockInterface.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/Chip.h"
#include "game/board/ContentAssistant.h"
#include "game/board/RockCandy.h"
#include "game/board/SlotForChip.h"
#include "game/board/SlotGravity.h"
#include "game/board/SpawnStringEffect.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/Utils.h"
#include "game/gamedata/MapData.h"
#include "game/level/GameMain.h"

namespace game {

namespace {

MapBoardData* BoardData() {
  BoardManager* bm = BoardManager::main.get();
  return bm ? bm->boardData : nullptr;
}

// Guards the board data arrays, which are indexed directly by x and y.
bool OnGrid(int x, int y) { return x >= 0 && y >= 0 && x < MapData::MaxWidth && y < MapData::MaxHeight; }

GoalTarget Target() { return MapData::main ? MapData::main->target : GoalTarget::NotAssign; }

// Milk-flow angles about z of the straight sides.
float StraightAngle(Side s) {
  switch (s) {
    case Side::Top:
      return 180;
    case Side::Bottom:
      return 0;
    case Side::Right:
      return 90;
    case Side::Left:
      return -90;
    default:
      return 0;
  }
}

// Quarter turns counter-clockwise from BottomRight at 0: TopRight is 90, TopLeft 180 and
// BottomLeft -90, the same as 270.
float DiagonalAngle(Side s) {
  switch (s) {
    case Side::TopRight:
      return 90;
    case Side::TopLeft:
      return 180;
    case Side::BottomRight:
      return 0;
    case Side::BottomLeft:
      return -90;
    default:
      return 0;
  }
}

// Returns null when there is no content table or it yields no item, so callers check before using
// the layer.
engine::GameObject* MakeLayer(const char* name, engine::GameObject* parent) {
  ContentAssistant* content = ContentAssistant::main.get();
  engine::GameObject* go = content ? content->GetItem(name) : nullptr;
  if (!go) return nullptr;
  go->transform().setParent(&parent->transform(), false);
  go->transform().setLocalPosition({0, 0, 0});
  return go;
}

void SetFirstChildActive(engine::SpriteRenderer* layer, bool active) {
  if (!layer) return;
  if (engine::GameObject* child = layer->gameObject()->child(0)) child->setActive(active);
}

}  // namespace

void Slot::awake() {
  slotForChip = getComponent<SlotForChip>();
  slotGravity = getComponent<SlotGravity>();
  SlotSpriteRenderer = getComponent<engine::SpriteRenderer>();
}

void Slot::Initialize() {
  // A second pass would link the neighbours again and clear the masks, undoing walls set since the
  // first.
  if (initialized) return;
  BoardManager* bm = BoardManager::main.get();
  // The grid position must be set before this, since the neighbours are looked up from x and y.
  for (Side side : Utils::allSides) setNearSlot(side, bm ? bm->GetNearSlot(x, y, side) : nullptr);
  wallMask.fill(false);
  dropWallMask.fill(false);
  const GoalTarget target = Target();
  // For other goals MilkLayer stays empty, and ShowMilkLayer then does nothing.
  if (target == GoalTarget::Brisella || target == GoalTarget::CollectCracker) {
    if (engine::GameObject* milk = MakeLayer("MilkLayer", gameObject())) {
      MilkLayer = milk->getComponent<engine::SpriteRenderer>();
      ShowMilkLayer(false);
    }
  }
  isPausingGravity = false;
  initialized = true;
}

Chip* Slot::GetChip() const {
  SlotForChip* holder = slotForChip.get();
  return holder ? holder->chip.get() : nullptr;
}

void Slot::SetChip(Chip* chip) {
  MapBoardData* data = BoardData();
  // An empty cell is recorded as -1. The record is written even when the slot has no holder
  // component.
  if (data && OnGrid(x, y)) data->chips[x][y] = chip ? chip->id : -1;
  SlotForChip* holder = slotForChip.get();
  if (!holder) return;
  if (chip)
    holder->SetChip(chip);
  else
    holder->chip.reset();
}

void Slot::SetBlock(BlockInterface* b) {
  // The block keeps its world position while it becomes a child of the slot. A null block clears
  // the cell and records None.
  if (b) b->transform().setParent(&transform(), true);
  MapBoardData* data = BoardData();
  if (data && OnGrid(x, y)) data->blocks[x][y] = b ? b->blockType : IBlockType::None;
  block = b;
}

void Slot::SetSlotBackground(int index) {
  BoardManager* bm = BoardManager::main.get();
  if (!bm || !SlotSpriteRenderer || index < 0 || index >= static_cast<int>(bm->SpritesSlotBackground.size())) return;
  SlotSpriteRenderer->setSprite(bm->SpritesSlotBackground[static_cast<size_t>(index)]);
}

void Slot::SetPositionByGrid() {
  if (BoardManager* bm = BoardManager::main.get()) transform().setPosition(bm->GetSlotPosition(x, y));
}

void Slot::Dig() {
  // The row changes first because the position is computed from it.
  ++y;
  SetPositionByGrid();
}

void Slot::GenerateRockCandy(int level) {
  engine::GameObject* go = MakeLayer("RockCandy", gameObject());
  rockCandy = go ? go->getComponent<RockCandy>() : nullptr;
  if (RockCandy* layer = rockCandy.get()) layer->Level(level);
  // Level(int) stores its value at once, so the right level is recorded although the layer is
  // still growing.
  WriteRockCandy();
}

void Slot::RockCandyCrush() {
  RockCandy* layer = rockCandy.get();
  if (!layer) return;
  const bool cleared = layer->Crush();
  // Recorded before the rescue check, so the board data already shows this cell as cleared when
  // the check runs.
  WriteRockCandy();
  if (cleared)
    if (GameMain* gm = GameMain::main.get()) gm->CheckRescueGingerMan(x, y);
}

void Slot::RockCandyRemove() {
  if (RockCandy* layer = rockCandy.get()) layer->Remove();
  WriteRockCandy();
}

bool Slot::IsExistRockCandy() const {
  const RockCandy* layer = rockCandy.get();
  return layer && layer->Level() > 0;
}

void Slot::WriteRockCandy() {
  MapBoardData* data = BoardData();
  // A slot without a layer is recorded as level 0.
  if (data && OnGrid(x, y)) data->rockCandyTile[x][y] = rockCandy ? rockCandy->Level() : 0;
}

void Slot::SetWall(Side side) {
  wallMask[static_cast<size_t>(side)] = true;
  // The link is cut on both sides: a wall on the right also clears the right neighbour's Left
  // link. The neighbour's link goes first, because it is reached through this slot's own link,
  // which the next statement drops. Only this slot's wallMask notes the wall.
  if (Slot* n = nearSlot(side)) n->setNearSlot(Utils::MirrorSide(side), nullptr);
  setNearSlot(side, nullptr);
}

// The screen side that chips leave by; any direction not listed counts as falling to the bottom.
Side Slot::DownSide(DropDirection dir) {
  switch (dir) {
    case DropDirection::Right:
      return Side::Right;
    case DropDirection::Left:
      return Side::Left;
    case DropDirection::Up:
      return Side::Top;
    default:
      return Side::Bottom;
  }
}

Side Slot::UpSide(DropDirection dir) { return Utils::MirrorSide(DownSide(dir)); }

// Tests the side chips leave by, so a drop wall on another side does not count.
bool Slot::IsExistDropWall() const { return dropWallMask[static_cast<size_t>(DownSide(dropDirection))]; }

Slot* Slot::GetNearSlotDropUp() const { return nearSlot(UpSide(dropDirection)); }

Slot* Slot::GetNearSlotDropDown() const { return nearSlot(DownSide(dropDirection)); }

// Left as seen when the board is turned so that chips fall downward. The entries stand for falling
// down, right, left and up, in that order, and the enum's number picks one, so reordering
// DropDirection would break this table and the three after it. For chips falling right, the left
// side is Bottom.
Slot* Slot::GetNearSlotDropLeft() const {
  static constexpr Side kSides[] = {Side::Left, Side::Bottom, Side::Top, Side::Right};
  return nearSlot(kSides[static_cast<int>(dropDirection)]);
}

Slot* Slot::GetNearSlotDropRight() const {
  static constexpr Side kSides[] = {Side::Right, Side::Top, Side::Bottom, Side::Left};
  return nearSlot(kSides[static_cast<int>(dropDirection)]);
}

// One step along the fall and one to its left: for chips falling right that is BottomRight.
Slot* Slot::GetNearSlotDropDownLeft() const {
  static constexpr Side kSides[] = {Side::BottomLeft, Side::BottomRight, Side::TopLeft, Side::TopRight};
  return nearSlot(kSides[static_cast<int>(dropDirection)]);
}

Slot* Slot::GetNearSlotDropDownRight() const {
  static constexpr Side kSides[] = {Side::BottomRight, Side::TopRight, Side::BottomLeft, Side::TopLeft};
  return nearSlot(kSides[static_cast<int>(dropDirection)]);
}

Side Slot::GetSideSlotHead() const { return UpSide(dropDirection); }

// Finds the cell that really feeds this one, which can differ from GetNearSlotDropUp where the
// drop direction turns. A left neighbour whose chips fall right qualifies, since its down side,
// Right, mirrors Left. With several feeders, the first in straightSides order wins; with none the
// result is null.
Slot* Slot::GetNearSlotDropHead() const {
  for (Side side : Utils::straightSides) {
    Slot* n = nearSlot(side);
    // The neighbour's chips fall into this slot when its drop side points back here.
    if (n && DownSide(n->dropDirection) == Utils::MirrorSide(side)) return n;
  }
  return nullptr;
}

bool Slot::GetShadow() const {
  SlotGravity* g = slotGravity.get();
  return g && g->shadow;
}

bool Slot::GetChipShadow() const {
  // A drop chain that runs into a loop counts as feeding this slot (and the walk stops there).
  std::vector<const Slot*> walked;
  // Walks up the chain of feeders until one holds a chip. A feeder without gravity, or with its
  // gravity paused, ends the walk, since nothing passes through it. The slot's own chip is not
  // looked at on the first step.
  for (const Slot* s = GetNearSlotDropHead(); s && s->gravity && !s->isPausingGravity; s = s->GetNearSlotDropHead()) {
    if (s->GetChip() || std::find(walked.begin(), walked.end(), s) != walked.end()) return true;
    walked.push_back(s);
  }
  return false;
}

void Slot::PauseGravity(float time) {
  // Drops an earlier timer, which would otherwise end the new pause too soon: a 1-second timer
  // still running would cut short a 3-second pause asked for after it.
  stopRoutine(pauseRoutine_);
  isPausingGravity = true;
  if (time > 0) {
    isInfinityPauseGravity = false;
    pauseRoutine_ = startRoutine(PauseGravityFor(time));
  } else {
    // A time of zero or less pauses until ResumeGravity is called, or until a later timed pause
    // runs out.
    isInfinityPauseGravity = true;
  }
}

engine::Routine Slot::PauseGravityFor(float time) {
  co_await engine::seconds(time);
  // An open-ended pause is not ended by a timer.
  if (!isInfinityPauseGravity) isPausingGravity = false;
}

// Ends both timed and open-ended pauses at once.
void Slot::ResumeGravity() {
  stopRoutine(pauseRoutine_);
  isPausingGravity = false;
  isInfinityPauseGravity = false;
}

void Slot::GenerateJellyLayer() {
  // At most one jelly layer is made; it stays inactive until the cell is painted.
  if (JellyLayer) return;
  if (engine::GameObject* layer = MakeLayer("JellyLayer", gameObject())) {
    JellyLayer = layer->getComponent<engine::SpriteRenderer>();
    layer->setActive(false);
  }
}

void Slot::PaintJelly(bool decreaseCollect) {
  // Painting a cell twice returns here, so each cell counts once for the goal.
  if (isRailRoad || IsPaintedJelly || Target() != GoalTarget::Jelly) return;
  // Set at once, while the picture follows after delayPaintJellyTime; code that asks whether the
  // cell is jellied gets the new answer straight away.
  IsPaintedJelly = true;
  // The pre-value counts too: painting has no flight, and input closes on the pre-values, so a board
  // whose last jelly is painted takes no further move.
  if (decreaseCollect)
    if (GameMain* gm = GameMain::main.get()) gm->DecreaseCollect(CollectBlockType::Jelly, true);
  if (engine::GameObject* fx = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::JellyLayerMake)) {
    fx->transform().setPosition(transform().position());
    fx->transform().setLocalScale({1, 1, 1});
    for (auto* sr : fx->getComponentsInChildren<engine::SpriteRenderer>(true)) sr->setSortingLayerName("Default");
    BoardPools::Despawn(BoardPools::kGameEffect, fx, delayPaintJellyTime);
  }
  SoundSFX::PlayCap(SFXIndex::JellyMake);
  startRoutine(ShowJellyLater());
}

engine::Routine Slot::ShowJellyLater() {
  co_await engine::seconds(delayPaintJellyTime);
  if (JellyLayer) JellyLayer->gameObject()->setActive(true);
}

// Marks the starting jelly and plays its arrival. Unlike PaintJelly, it takes nothing off the
// goal.
void Slot::PaintJellyFirst() {
  if (isRailRoad || IsPaintedJelly || Target() != GoalTarget::Jelly) return;
  IsPaintedJelly = true;
  startRoutine(PaintJellyFirstRoutine());
}

engine::Routine Slot::PaintJellyFirstRoutine() {
  // Input and the board's own turn wait for the pass: it is complete when the first jelly lands, and
  // also when the routine is stopped before (the board rebuilt or switched off meanwhile).
  struct CompleteOnExit {
    unsigned pass;
    explicit CompleteOnExit(unsigned p) : pass(p) { ++firstJellyRunning; }
    ~CompleteOnExit() {
      // A routine left over from an earlier pass must not lower the current pass's count or mark
      // it complete.
      if (pass != firstJellyPass) return;
      --firstJellyRunning;
      isFirstJellyComplete = true;
    }
  } complete{firstJellyPass};
  co_await engine::seconds(1);
  SoundSFX::PlayCap(SFXIndex::JellyMake);
  if (engine::Camera* cam = engine::Camera::main()) cam->setDepth(1);
  BoardManager* bm = BoardManager::main.get();
  const engine::Vec3 target = bm ? bm->GetSlotPosition(x, y) : transform().position();
  // Held by reference because the flight spans many frames and the shot may be gone before it
  // lands; the loop tests it each time round.
  engine::Ref<engine::GameObject> shot = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::JamShootPurple);
  if (shot) {
    shot->transform().setParent(&transform(), true);
    // From the jelly goal's icon once the in-level display shows one; until then from above the board.
    shot->transform().setPosition(target + engine::Vec3{0, 400, 0});
    engine::Tweens::scale(shot->transform(), {1, 1, 1}, 0.74f).setEase(engine::Ease::OutBack);
    const engine::Vec3 start = shot->transform().position();
    // Start and control both lie straight above the target, 400 and 300 units up, so the shot
    // falls vertically; on the quadratic curve it is 250 units up at the halfway point.
    const engine::Vec3 control{target.x, target.y + 300, target.z};
    // Here t is progress from 0 to 1, not seconds: the flight lasts about 1 / jellyEffectSpeed
    // seconds, so a speed of 2 takes half a second.
    for (float t = 0; t < 1 && shot; t += engine::Time::deltaTime() * jellyEffectSpeed) {
      shot->transform().setPosition(Utils::Bezier(t, start, control, target));
      // The shot swells and shrinks back on the way; the control value of 3 gives a peak scale of
      // 2 at the halfway point.
      shot->transform().setLocalScale(Utils::Bezier(t, {1, 1, 1}, {3, 3, 3}, {1, 1, 1}));
      co_await engine::nextFrame();
    }
    BoardPools::Despawn(BoardPools::kGameEffect, shot.get());
  }
  if (engine::GameObject* spread = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::JamSpreadPurple)) {
    spread->transform().setPosition(target);
    BoardPools::Despawn(BoardPools::kGameEffect, spread, 1.9f);
  }
  SoundSFX::PlayCap(SFXIndex::JamDrop);
  if (JellyLayer) JellyLayer->gameObject()->setActive(true);
  if (engine::Camera* cam = engine::Camera::main()) cam->setDepth(0);
}

void Slot::ShowMilkLayer(bool show) {
  if (!MilkLayer) return;
  MilkLayer->setEnabled(show);
  SetFirstChildActive(MilkLayer.get(), show);
}

// Gathers the sides milk flows in from, plays one effect per side, then starts the routines that
// mark the cell as filled.
void Slot::FillMilk() {
  // The road's search reaches a filling cell every frame; starting over would keep it from ever
  // filling, and the milk would stop at the gate.
  if (IsFilledSweet || isFillingMilk) return;
  isFillingMilk = true;
  BoardManager* bm = BoardManager::main.get();
  MapBoardData* data = BoardData();
  std::vector<float> straight, diagonal;
  // Milk enters the road at the gate cell, which may have no filled neighbour, so the gate's side
  // serves as its source.
  if (bm && data && x == data->gateEnterX && y == data->gateEnterY) {
    const Side gate = bm->GetGateDirection(data->gateEnterX, data->gateEnterY);
    if (std::find(fillingSide.begin(), fillingSide.end(), gate) == fillingSide.end()) fillingSide.push_back(gate);
    straight.push_back(StraightAngle(gate));
  }
  for (Side side : Utils::allSides) {
    Slot* n = nearSlot(side);
    // Only a neighbour that has finished filling can pour in, and a side already in fillingSide is
    // not used twice.
    if (!n || std::find(fillingSide.begin(), fillingSide.end(), side) != fillingSide.end() || !n->IsFilledSweet)
      continue;
    if (!Utils::IsDiagonalSide(side)) {
      fillingSide.push_back(side);
      straight.push_back(StraightAngle(side));
      continue;
    }
    // Diagonal inflow is considered only while no straight one has been found.
    if (!straight.empty()) continue;
    // A diagonal also needs milk beside the corner: for TopRight, the top or the right neighbour
    // must already have isFillSweet set.
    Slot* a = nearSlot(Utils::SideVertical(side));
    Slot* b = nearSlot(Utils::SideHorizontal(side));
    if ((a && a->isFillSweet) || (b && b->isFillSweet)) {
      fillingSide.push_back(side);
      diagonal.push_back(DiagonalAngle(side));
    }
  }
  ShowMilkLayer(false);
  const bool diagonalFlow = !diagonal.empty();
  // One kind of flow is played per fill; any diagonal inflow found takes precedence over the
  // straight list.
  for (float angle : diagonalFlow ? diagonal : straight) {
    const auto type =
        diagonalFlow ? SpawnStringEffectType::FillingSweetMilkDiagonal : SpawnStringEffectType::FillingSweetMilk;
    if (engine::GameObject* fx = SpawnStringEffect::GetSpawnEffectObject(type)) {
      fx->transform().setPosition(transform().position());
      fx->transform().setRotation(engine::Quat::euler({0, 0, angle}));
      BoardPools::Despawn(BoardPools::kGameEffect, fx, fillingMilkEffectTime);
    }
    if (GameMain* gm = GameMain::main.get()) {
      // Each effect is counted while it plays, so two inflows add 2. The timer runs on GameMain
      // and captures nothing from the slot, so the count comes down even if the slot is gone by
      // then; the floor at 0 covers a counter lowered elsewhere meanwhile.
      ++gm->fillingMilkEffectCount;
      gm->invoke(
          [] {
            if (GameMain* g = GameMain::main.get())
              g->fillingMilkEffectCount = std::max(0, g->fillingMilkEffectCount - 1);
          },
          fillingMilkEffectTime);
    }
  }
  startRoutine(FillMilkSteps());
  // The two flags rise at different times: isFillSweet at the end of this frame, IsFilledSweet
  // only after the filling steps.
  startRoutine(MarkFillSweet());
}

engine::Routine Slot::FillMilkSteps() {
  fillMilkFrameCount = 0;
  IsFilledSweet = false;
  co_await engine::seconds(0.12);
  ++fillMilkFrameCount;
  // Together with the first wait this makes 0.24 seconds before the full picture shows;
  // fillMilkFrameCount moves to 1 halfway.
  co_await engine::seconds(0.12);
  GameMain* gm = GameMain::main.get();
  if (MilkLayer && gm && gm->SpriteFilledMilk) MilkLayer->setSprite(gm->SpriteFilledMilk);
  ShowMilkLayer(true);
  // From here on neighbouring cells accept this one as a source, so the milk advances cell by
  // cell.
  IsFilledSweet = true;
  MapBoardData* data = BoardData();
  // Milk reaching the exit cell also starts the gate's effect.
  if (data && data->IsExitPosition(x, y))
    if (BoardManager* bm = BoardManager::main.get()) bm->StartEffectBrisellaGateFillMilk(false);
}

engine::Routine Slot::MarkFillSweet() {
  // Waiting for the end of the frame keeps cells that are handled later in the same frame from
  // seeing the flag early.
  co_await engine::endOfFrame();
  isFillSweet = true;
}

// Shows the milk picture alone: no flow effect plays and the filled flags stay as they are.
void Slot::FillMilkTile() { ShowMilkLayer(true); }

// Makes the picture chosen by jellyModeTileTestLogicIndex and leaves it hidden until
// EnableEmptyLayer. Index 0 makes none, and an unknown index logs an error and makes none either.
void Slot::GenerateEmptyLayer() {
  engine::GameObject* layer = nullptr;
  switch (jellyModeTileTestLogicIndex) {
    case 0:
      return;
    case 1:
      layer = MakeLayer("JellyLayer", gameObject());
      break;
    case 2:
      layer = MakeLayer("Obstacle_D_Blank", gameObject());
      break;
    case 3:
      layer = MakeLayer("Obstacle_pastrybag_tray", gameObject());
      if (layer) {
        layer->transform().setLocalScale({1.1f, 1.1f, 1.1f});
        if (auto* sr = layer->getComponentInChildren<engine::SpriteRenderer>(true)) sr->setSortingOrder(-150);
      }
      break;
    default:
      engine::Log::error("board: no empty-cell picture for test logic " + std::to_string(jellyModeTileTestLogicIndex));
      return;
  }
  if (!layer) return;
  EmptyLayer = layer->getComponentInChildren<engine::SpriteRenderer>(true);
  layer->setActive(false);
}

void Slot::EnableEmptyLayer() {
  // Without a layer, as with index 0, enabling and disabling both do nothing.
  if (EmptyLayer) EmptyLayer->gameObject()->setActive(true);
}

void Slot::DisableEmptyLayer() {
  if (EmptyLayer) EmptyLayer->gameObject()->setActive(false);
}

}  // namespace game
