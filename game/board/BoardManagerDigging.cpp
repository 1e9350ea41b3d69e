// The digging board: a window over the level's long dig map that scrolls by one line whenever the
// player has dug far enough; the leaving line is dropped and the next line of the map comes in.
#include <map>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/Chip.h"
#include "game/board/ContentAssistant.h"
#include "game/board/Slot.h"
#include "game/board/SlotGenerator.h"
#include "game/board/SlotGravity.h"
#include "game/foundation/SoundSFX.h"
#include "game/gamedata/MapData.h"
#include "game/level/BusyHold.h"
#include "game/level/CPanelGameUI.h"
#include "game/level/GameMain.h"

namespace game {

namespace {

bool OnGrid(int x, int y) { return x >= 0 && y >= 0 && x < MapData::MaxWidth && y < MapData::MaxHeight; }

int2 Step() { return MapData::main ? MapData::main->GetDiggingDirectionXYDelta() : int2{0, 0}; }

// The dig-map cell that feeds a window cell now, when it lies inside the map.
bool DigCell(int x, int y, int2& uv) {
  const MapData* m = MapData::main.get();
  if (!m) return false;
  // uv is written even when the answer is false, so callers must test the result before they index
  // with it. They read the other dig grids with the same uv, so those grids need the shape of
  // blocksDig.
  uv = m->TransformXYConsiderCurrentLineDataIndex(x, y);
  return uv.x >= 0 && uv.y >= 0 && uv.x < m->widthDig && uv.y < m->heightDig &&
         uv.x < static_cast<int>(m->blocksDig.size()) && uv.y < static_cast<int>(m->blocksDig[uv.x].size());
}

float SlotTime() {
  GameMain* gm = GameMain::main.get();
  return gm ? gm->movingSlotTime : BoardManager::MOVING_SLOT_TIME;
}

engine::Ease SlotEase() {
  GameMain* gm = GameMain::main.get();
  return gm ? gm->movingSlotEase : engine::Ease::Linear;
}

}  // namespace

// Scrolls by one line, then asks whether the player has already dug enough for another and awaits
// itself again, until the condition fails or the map ends.
engine::Routine BoardManager::ProcessDigMoveNextLine() {
  if (isProcessDigBoard) co_return;
  co_await engine::nextFrame();
  // The index goes up before the slots move, because DigCell maps window cells through it and the
  // slots made during the scroll must read the incoming line.
  DigAddUpLineDataIndex();
  if (DigCheckLineDataIndexEnd()) co_return;
  // Masking goes on after the end check, so an early return leaves no mask behind; ProcessDigBoard
  // takes it off when the slide is over.
  if (CPanelGameUI* display = CPanelGameUI::Instance())
    display->EnableGameCameraMasking(CPanelGameUI::GameCameraMaskingType::Digging);
  engine::Routine scroll = ProcessDigBoard();
  co_await std::move(scroll);
  GameMain* gm = GameMain::main.get();
  if (gm && gm->CheckDiggingCondition()) {
    // ProcessDigBoard has cleared isProcessDigBoard by now, so the nested call gets past its own
    // guard.
    engine::Routine again = ProcessDigMoveNextLine();
    co_await std::move(again);
  }
}

engine::Routine BoardManager::ProcessDigBoard() {
  // Cleared however the scroll ends, so a stopped scroll never blocks the next one.
  struct Running {
    bool& flag;
    explicit Running(bool& f) : flag(f) { flag = true; }
    ~Running() { flag = false; }
  } running{isProcessDigBoard};
  // Nothing falls or matches while the slots slide: the chips ride along with their slots.
  BusyHold moving;
  moving.Raise(&GameMain::animate);
  SoundSFX::Play(SFXIndex::DigLine);
  // The generators stay on their cells (the top row) however the slots slide: each cell's place in
  // its fixed drop list goes to the slot that takes the cell.
  std::map<BoardPosition, int> dropIndex;
  // Read before the slide: afterwards the slots carry other coordinates and the leaving ones have
  // their generators switched off.
  for (Slot* s : AllSlots())
    if (const SlotGenerator* g = s->getComponent<SlotGenerator>(); g && g->enabled())
      dropIndex[BoardPosition(s->x, s->y)] = g->generatorDropIndex;
  const int direction = MapData::main ? MapData::main->diggingScrollDirection : 0;
  const int n = MapData::MaxWidth;
  // The scan starts at the edge the slots move towards, so a slot finds its target cell already
  // emptied. For direction 1 the row n - 1 leaves first, row n - 2 then takes its place, and so on
  // down to row 0, where the new line is made. The reverse order would overwrite slots that have
  // not moved yet.
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) switch (direction) {
        case 1:
          DigExecuteForLoopContents(i, n - 1 - j);
          break;
        case 3:
          DigExecuteForLoopContents(n - 1 - i, j);
          break;
        default:
          DigExecuteForLoopContents(i, j);
          break;
      }
  co_await engine::seconds(SlotTime());
  // The slots now hold their new coordinates, so the generator tables and dropIndex are looked up
  // by the cell a slot has arrived at. A generator on a cell with no saved index keeps its own.
  for (Slot* s : AllSlots()) {
    FollowGeneratorTable(*s);
    auto it = dropIndex.find(BoardPosition(s->x, s->y));
    if (SlotGenerator* g = s->getComponent<SlotGenerator>(); g && g->enabled() && it != dropIndex.end())
      g->generatorDropIndex = it->second;
  }
  if (CPanelGameUI* display = CPanelGameUI::Instance()) display->DisableGameCameraMasking();
}

void BoardManager::DigExecuteForLoopContents(int x, int y) {
  const int2 d = Step();
  // The leaving slot has to give up its cell before the scan reaches the neighbour that moves into
  // it, so the part of the routine ahead of its first wait must run now.
  if (DigCheckRangeOut(x, y)) {
    startRoutine(ProcessDigDestroySlot(x, y));
    return;
  }
  // An empty cell passes through here without effect. A step of one cell takes exactly SlotTime,
  // since MoveSlot scales the time by the cube root of the distance in cells.
  MoveSlot(x, y, x + d.x, y + d.y, SlotTime(), SlotEase());
  if (!MapData::main->DigCheckLastLine(x, y)) return;
  // The slot comes first: the block, the chip and the powerup are made only where GetSlot finds
  // one.
  Slot* made = DigCreateSlot(x, y);
  DigCreateBlock(x, y);
  DigCreateChip(x, y);
  DigCreatePowerups(x, y);
  RefreshNearSlots();
  SlotGravity::Reshading();
  if (made) {
    // GetSlotPosition leaves the local position in retPosition. The new slot belongs to its final
    // cell from the start; only its picture still glides in from one step outside.
    GetSlotPosition(x, y);
    engine::Tweens::localMove(made->transform(), retPosition, SlotTime()).setEase(SlotEase());
  }
}

// Tells how far the dig blocks reach along the scroll direction, counted from the edge where new
// lines enter. If MaxWidth were 9, a block at y = 2 would give 2 for direction 1 and 6 for
// direction 2. A board without dig blocks gives 0, the same as blocks on the entry line alone.
int BoardManager::SearchHighestDigBlock() const {
  const int direction = MapData::main ? MapData::main->diggingScrollDirection : 0;
  const int last = MapData::MaxWidth - 1;
  int best = -1;
  for (int x = 0; x < MapData::MaxWidth; ++x)
    for (int y = 0; y < MapData::MaxHeight; ++y) {
      if (!IsDigBlock(x, y)) continue;
      const int reach = direction == 1 ? y : direction == 2 ? last - y : direction == 3 ? x : direction == 4 ? last - x : 0;
      best = std::max(best, reach);
    }
  return std::max(best, 0);
}

// Tests two closed ranges of IBlockType, so the order of the enumerators matters: a value inserted
// between the ends of a range counts as a dig block.
bool BoardManager::IsDigBlock(int x, int y) const {
  if (!GetSlot(x, y)) return false;
  const int b = static_cast<int>(boardData->blocks[x][y]);
  return (b >= static_cast<int>(IBlockType::Digging_HP1) && b <= static_cast<int>(IBlockType::Digging_HP3_Bomb3)) ||
         (b >= static_cast<int>(IBlockType::Digging_HP1_Treasure_G1) &&
          b <= static_cast<int>(IBlockType::Digging_HP3_Treasure_G3));
}

// Asks about the cell one step further on, not about x, y itself: true means that the slot here
// leaves the window.
bool BoardManager::DigCheckRangeOut(int x, int y) const {
  const int2 d = Step();
  return !OnGrid(x + d.x, y + d.y);
}

// Missing map data counts as the end, which stops the scroll before it starts. A direction outside
// 1 to 4 has no end here.
bool BoardManager::DigCheckLineDataIndexEnd() const {
  const MapData* m = MapData::main.get();
  if (!m) return true;
  switch (m->diggingScrollDirection) {
    case 1:
    case 2:
      return m->currentLineDataIndex > m->heightDig;
    case 3:
    case 4:
      return m->currentLineDataIndex > m->widthDig;
    default:
      return false;
  }
}

void BoardManager::DigAddUpLineDataIndex() {
  if (MapData::main) ++MapData::main->currentLineDataIndex;
}

Slot* BoardManager::DigCreateSlot(int x, int y) {
  int2 uv;
  // The cell must be free, which MoveSlot sees to by clearing the flag of the cell it moved a slot
  // out of.
  if (!boardData || !slotGroup || !DigCell(x, y, uv) || boardData->slots[x][y]) return nullptr;
  ContentAssistant* content = ContentAssistant::main.get();
  engine::GameObject* go = content ? content->GetItem("SlotEmpty") : nullptr;
  Slot* slot = go ? go->getComponent<Slot>() : nullptr;
  if (!slot) {
    // An item without a Slot component is of no use on the board and is removed at once, so it
    // does not stay in the scene.
    if (go) engine::destroyImmediate(go);
    return nullptr;
  }
  const int2 d = Step();
  go->setName("Slot_" + std::to_string(x) + "x" + std::to_string(y));
  go->transform().setParent(&slotGroup->transform(), false);
  // Placed one step behind its cell, outside the window, from where DigExecuteForLoopContents
  // slides it in.
  GetSlotPosition(x - d.x, y - d.y);
  go->transform().setLocalPosition(retPosition);
  slot->x = x;
  slot->y = y;
  // The checker goes on across the lines that came in before.
  slot->SetSlotBackground((x + y + MapData::main->currentLineDataIndex) % 2);
  const MapData& m = *MapData::main;
  boardData->rockCandyTile[x][y] = m.rockCandyTileDig[uv.x][uv.y];
  boardData->dropDirection[x][y] = m.dropDirectionDig[uv.x][uv.y];
  boardData->dropLock[x][y] = m.dropLockDig[uv.x][uv.y];
  slot->GenerateRockCandy(boardData->rockCandyTile[x][y]);
  slot->SetDropDirection(boardData->dropDirection[x][y]);
  slot->SetDropLock(boardData->dropLock[x][y]);
  slot->Initialize();
  // From here on GetSlot finds the slot. The flag and the slots entry belong together and change
  // as a pair.
  boardData->slots[x][y] = true;
  slots[static_cast<size_t>(SlotKey(x, y))] = slot;
  return slot;
}

void BoardManager::DigCreateBlock(int x, int y) {
  int2 uv;
  if (!GetSlot(x, y) || !DigCell(x, y, uv)) return;
  const MapData& m = *MapData::main;
  CompatibleCreateBlock(x, y, m.blocksDig[uv.x][uv.y], m.param1Dig[uv.x][uv.y], m.param2Dig[uv.x][uv.y]);
}

// Corrects the chip code in the dig map first and then makes the chip from what GetChipDig answers
// for the same cell.
void BoardManager::DigCreateChip(int x, int y) {
  int2 uv;
  if (!DigCell(x, y, uv)) return;
  MapData& m = *MapData::main;
  const IBlockType block = m.blocksDig[uv.x][uv.y];
  const bool keepsChip = block == IBlockType::None || MapData::IsBlockTypeIncludingChip(block);
  int& code = m.chipsDig[uv.x][uv.y];
  // Without a slot, or under a block that holds no chip, the cell is marked as empty with -1.
  if (!GetSlot(x, y) || !keepsChip) code = -1;
  // A block that holds a chip must not be empty: -1 becomes 0 there. A cell with no block keeps
  // its -1 and stays without a chip.
  if (block != IBlockType::None && keepsChip && code == -1) code = 0;
  // The dig map only says whether a candy comes, not its colour.
  const int c = boardData->GetChipDig(uv.x, uv.y);
  if (c < 0 || c == 9 || c == 10 || !keepsChip) return;
  Slot* slot = GetSlot(x, y);
  if (Chip* chip = slot ? GetNewSimpleChip(x, y, slot->transform().position()) : nullptr)
    chip->transform().setLocalPosition({0, 0, 0});
}

void BoardManager::DigCreatePowerups(int x, int y) {
  int2 uv;
  if (!GetSlot(x, y) || !DigCell(x, y, uv)) return;
  const int kind = MapData::main->powerUpsDig[uv.x][uv.y];
  if (kind > 0) AddPowerup(x, y, static_cast<Powerup>(kind), -1);
}

// Clears the cell's records but leaves the Slot object alive, since it still has to slide out of
// view.
void BoardManager::DigDestroySlotData(int x, int y) {
  if (!OnGrid(x, y) || !boardData) return;
  slots[static_cast<size_t>(SlotKey(x, y))].reset();
  boardData->slots[x][y] = false;
  boardData->chips[x][y] = 0;
  boardData->blocks[x][y] = IBlockType::None;
  boardData->tunnel[x][y] = 0;
}

// With no successor the slot just goes. Otherwise a generator listed for this cell is passed on
// first, while the leaving slot's coordinates can still be read.
void BoardManager::DigDestroySlot(Slot* from, Slot* to) {
  if (!from || !to) {
    if (from) {
      ReturnPooledPieces(from->gameObject());
      engine::destroyImmediate(from->gameObject());
    }
    return;
  }
  // The generator stays on the edge cell: the slot that took the cell takes it over.
  const BoardPosition cell(from->x, from->y);
  // FollowGeneratorTable may have given the successor a generator already, as both run after the
  // same wait; the last test keeps it from getting a second generator and mark.
  if (from->getComponent<SlotGenerator>() &&
      (dicGeneratorDrop.ContainsKey(cell) || dicGeneratorSpecialDrop.ContainsKey(cell)) &&
      !to->getComponent<SlotGenerator>()) {
    to->gameObject()->addComponent<SlotGenerator>();
    PlaceGeneratorMark(*to);
  }
  // Pooled pieces go back first, because destroying the slot would destroy the children still
  // below it.
  ReturnPooledPieces(from->gameObject());
  engine::destroyImmediate(from->gameObject());
}

engine::Routine BoardManager::ProcessDigDestroySlot(int x, int y) {
  const int2 d = Step();
  // Both are looked up before the neighbour moves: afterwards it is no longer registered at x -
  // d.x, y - d.y. They are kept as Refs because either may be gone after the wait.
  engine::Ref<Slot> from = GetSlot(x, y);
  engine::Ref<Slot> to = GetSlot(x - d.x, y - d.y);
  // The leaving slot makes nothing more on its way out.
  if (SlotGenerator* g = from ? from->getComponent<SlotGenerator>() : nullptr) g->setEnabled(false);
  // Must happen before the wait. Cleared later, it would wipe the records of the slot that has
  // moved into this cell meanwhile.
  DigDestroySlotData(x, y);
  if (from) {
    GetSlotPosition(x + d.x, y + d.y);
    engine::Tweens::localMove(from->transform(), retPosition, SlotTime()).setEase(SlotEase());
  }
  co_await engine::seconds(SlotTime());
  DigDestroySlot(from.get(), to.get());
}

}  // namespace game
