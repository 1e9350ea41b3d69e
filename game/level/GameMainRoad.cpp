// The level controller's watch over a milk road (the milk flows from the gate through the cells the
// player clears; reaching the exit with every friend freed moves on to the next board or clears the
// level) and the digging board's wish to scroll.
#include "game/board/BlockInterface.h"
#include "game/board/BoardManager.h"
#include "game/board/Slot.h"
#include "game/foundation/Utils.h"
#include "game/gamedata/MapData.h"
#include "game/level/CPanelGameUI.h"
#include "game/level/GameMain.h"

namespace game {

namespace {

int CheckIndex(int x, int y) { return x * MapData::MaxHeight + y; }

// A diagonal step is open only when milk has started in one of the two cells beside its corner.
bool MilkMayPass(const Slot& from, Side side) {
  if (!Utils::IsDiagonalSide(side)) return true;
  const Slot* a = from.nearSlot(Utils::SideVertical(side));
  const Slot* b = from.nearSlot(Utils::SideHorizontal(side));
  return (a && a->isFillSweet) || (b && b->isFillSweet);
}

// Milk never enters rock candy or a rail cell.
bool MilkMayEnter(const Slot& s) { return !s.IsExistRockCandy() && !s.isRailRoad; }

// The road's goal counter shows its check while the milk reaches an exit.
void ShowRoadGoal() {
  if (CPanelGameUI* display = CPanelGameUI::Instance()) display->UpdateCollect(CollectBlockType::BrisellaConnect, 0);
}

}  // namespace

engine::Routine GameMain::BrisellaRoutine() {
  co_await engine::seconds(0.6);
  while (!isGameResult) {
    isChecked.fill(false);
    if (isConnectedBrisella && isTurnResultEnd) {
      engine::Routine connected = waitConnectedBrisella();
      co_await std::move(connected);
      continue;
    }
    BoardManager* bm = BoardManager::main.get();
    if (!isConnectedBrisella && bm && bm->boardData)
      if (CheckBrisella(bm->boardData->gateEnterX, bm->boardData->gateEnterY) || RemainCheckBrisella())
        isConnectedBrisella = true;
    CheckRemainSlotHaveToFillMilk();
    co_await engine::nextFrame();
  }
}

bool GameMain::CheckBrisella(int x, int y) {
  if (!isPlaying || x < 0 || y < 0 || x >= MapData::MaxWidth || y >= MapData::MaxHeight) return false;
  isChecked[static_cast<size_t>(CheckIndex(x, y))] = true;
  BoardManager* bm = BoardManager::main.get();
  Slot* slot = bm ? bm->GetSlot(x, y) : nullptr;
  if (!slot || !MilkMayEnter(*slot)) return false;
  slot->FillMilk();
  // Only trapped friends and road connections answer the milk.
  if (BlockInterface* b = slot->GetBlock()) b->Rescue();
  for (Side side : Utils::allSides) {
    Slot* n = slot->nearSlot(side);
    if (!n || isChecked[static_cast<size_t>(CheckIndex(n->x, n->y))] || !MilkMayPass(*slot, side) ||
        !slot->IsEnableContinuousDiagonalFill())
      continue;
    if (CheckBrisella(n->x, n->y)) return true;
  }
  if (!bm->boardData->IsExitPosition(x, y)) return false;
  if (!isConnectedOnlyBrisella) {
    isConnectedOnlyBrisella = true;
    ShowRoadGoal();
  }
  return bm->remainRescueFriendInBoard == 0;
}

bool GameMain::RemainCheckBrisella() {
  BoardManager* bm = BoardManager::main.get();
  if (!bm) return false;
  for (int i = 0; i < MapData::MaxWidth * MapData::MaxHeight; ++i) {
    if (isChecked[static_cast<size_t>(i)]) continue;
    const int x = i / MapData::MaxHeight, y = i % MapData::MaxHeight;
    Slot* s = bm->GetSlot(x, y);
    if (s && s->IsFilledSweet && CheckBrisella(x, y)) return true;
  }
  return false;
}

bool GameMain::CheckRemainSlotHaveToFillMilk() {
  BoardManager* bm = BoardManager::main.get();
  if (!bm) return true;
  for (int x = 0; x < MapData::MaxWidth; ++x)
    for (int y = 0; y < MapData::MaxHeight; ++y) {
      Slot* s = bm->GetSlot(x, y);
      if (!s || !MilkMayEnter(*s) || s->IsFilledSweet) continue;
      for (Side side : Utils::allSides) {
        const Slot* n = s->nearSlot(side);
        if (n && n->IsFilledSweet && MilkMayPass(*s, side)) {
          s->FillMilk();
          break;
        }
      }
    }
  for (Slot* s : bm->AllSlots()) {
    if (!MilkMayEnter(*s) || s->IsFilledSweet) continue;
    for (Side side : {Side::Top, Side::Bottom, Side::Left, Side::Right})
      if (const Slot* n = s->nearSlot(side); n && n->IsFilledSweet) return false;
  }
  return true;
}

engine::Routine GameMain::waitConnectedBrisella() {
  if (!MapData::main || MapData::main->target != GoalTarget::Brisella) co_return;
  engine::Routine quiet = Utils::WaitFor([this] { return CanIWait(); }, 0.1f);
  co_await std::move(quiet);
  for (;;) {
    if (CheckRemainSlotHaveToFillMilk() && IsCompletedThrowCollectItem() && completeBombCandyFactory) {
      if (!isConnectedBrisella) co_return;
      BoardManager* bm = BoardManager::main.get();
      // The index never runs past the last board: there a connected road clears the level.
      const bool lastBoard = !bm || bm->CurrentMapIndex + 1 >= MapData::main->SubMapCount();
      if (lastBoard) {
        countOfEachTargetCount[static_cast<size_t>(CollectBlockType::BrisellaConnect)] = 0;
        countOfEachTargetCountPreValue[static_cast<size_t>(CollectBlockType::BrisellaConnect)] = 0;
        ResultGameWin();
      } else {
        engine::Routine next = bm->GoNextMapOrClear();
        co_await std::move(next);
      }
      isConnectedBrisella = false;
      isConnectedOnlyBrisella = false;
      if (!lastBoard) ShowRoadGoal();
      co_return;
    }
    co_await engine::nextFrame();
  }
}

bool GameMain::CheckDiggingCondition() {
  BoardManager* bm = BoardManager::main.get();
  const int h = bm ? bm->SearchHighestDigBlock() : 0;
  if (h < 2) {
    movingSlotEase = engine::Ease::Linear;
    movingSlotTime = 0.3f * BoardManager::MOVING_SLOT_TIME;
  } else {
    movingSlotEase = engine::Ease::OutBounce;
    movingSlotTime = BoardManager::MOVING_SLOT_TIME;
  }
  if (h > 2) return false;
  return bm && !bm->DigCheckLineDataIndexEnd();
}

}  // namespace game
