/*
 * Answers questions about the level in play from the game's global objects, such as the level
 * controller, the board and the popup manager. It stores nothing itself, so an answer holds only
 * for the moment of the call. Without a level, most queries fall back to a neutral value such as
 * 0, false or empty text. Ended and Won are the base for the result and the fail reason, while the
 * quiet-board check joins the busy counters, the fed cells and the resting test.
 */
#include "game/tools/LevelProbe.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/board/BlockInterface.h"
#include "game/bridges/AppEventManager.h"
#include "game/bridges/AppEventTempBox.h"
#include "game/board/BoardManager.h"
#include "game/board/Chip.h"
#include "game/board/ControlAssistant.h"
#include "game/board/SlotForChip.h"
#include "game/board/Slot.h"
#include "game/board/SlotTeleport.h"
#include "game/foundation/Popup.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/ReferenceCanvas.h"
#include "game/foundation/SceneControlManager.h"
#include "game/gamedata/MapData.h"
#include "game/level/CPanelGameUI.h"
#include "game/level/GameMain.h"
#include "game/tools/EnumName.h"

namespace game {

namespace {

// Null while no level controller stands, so callers test it first, either directly or through
// Ended.
GameMain* Main() { return GameMain::main.get(); }

// A blocker standing on a cell in place of its chip (a jail holds its chip inside).
bool HoldsNoChip(const Slot& slot) {
  // A block that includes a chip does not count here, so the quiet-board check still looks at the
  // chip inside it.
  const BlockInterface* block = slot.GetBlock();
  return block && !MapData::IsBlockTypeIncludingChip(block->blockType);
}

}  // namespace

// The board data is part of the test because a board can stand without it. TakesInput asks this
// first and reaches the input's gate only when all three are there.
bool LevelProbe::Ready() { return Main() && BoardManager::main && BoardManager::main->boardData; }

// The input's own gate. (Its goal check also notes whether the goals are met, which the play loop
// works out afresh before it reads it, so asking between frames changes nothing.)
bool LevelProbe::TakesInput() { return Ready() && ControlAssistant::BoardTakesInput(); }

std::string LevelProbe::Scene() {
  const SceneControlManager* scenes = SceneControlManager::InstanceOrNull();
  return scenes ? EnumName::Of(scenes->CurrentSceneType) : std::string();
}

// The name must be the one Scene would give. While a scene is loading the answer is false, even if
// the current type already matches.
bool LevelProbe::InScene(const std::string& name) {
  const SceneControlManager* scenes = SceneControlManager::InstanceOrNull();
  return scenes && !scenes->IsLoadingScene && EnumName::Of(scenes->CurrentSceneType) == name;
}

int LevelProbe::Level() { return MapData::main ? MapData::main->gid : 0; }

bool LevelProbe::PopupOpen() {
  const PopupManager* popups = PopupManager::InstanceOrNull();
  return popups && popups->CurrentPopup;
}

bool LevelProbe::Ended() { return Main() && Main()->isGameResult; }

// This does not look at Ended, so Result and FailReason ask Ended first.
bool LevelProbe::Won() { return Main() && Main()->IsGameWin(); }

namespace {

bool OfferShown() {
  const PopupManager* popups = PopupManager::InstanceOrNull();
  return popups && popups->CurrentPopup &&
         (popups->CurrentPopupType == PopupType::PopupGameOver ||
          popups->CurrentPopupType == PopupType::PopupGameOverCollectInfo);
}

}  // namespace

bool LevelProbe::ResultShown() {
  if (!Ended()) return false;
  // outOfGame is enough after a win or a loss; the offer popup counts only when the level was not
  // won.
  return Main()->outOfGame || (!Won() && OfferShown());
}

bool LevelProbe::DeclineContinue() {
  if (!OfferShown()) return false;
  // OfferShown has just proved that the manager and its current popup exist, so neither is tested
  // again.
  PopupManager::InstanceOrNull()->CurrentPopup->OnEventClose();
  return true;
}

std::string LevelProbe::Result() {
  if (!Ended()) return "unfinished";
  return Won() ? "win" : "loss";
}

std::string LevelProbe::FailReason() {
  if (!Ended() || Won()) return "None";
  // The switch has no default, so a compiler can warn when a new reason lacks a case. A value that
  // matches none ends in "Other" below.
  switch (Main()->failReason) {
    case GameFailResultReason::None: return "None";
    case GameFailResultReason::Clear: return "Clear";
    case GameFailResultReason::UserManualQuitButton: return "UserManualQuitButton";
    case GameFailResultReason::ScoreNoStar: return "ScoreNoStar";
    case GameFailResultReason::MissionFailed: return "MissionFailed";
    case GameFailResultReason::NoMoreMoveCount: return "NoMoreMoveCount";
    case GameFailResultReason::ShuffleLimit: return "ShuffleLimit";
    case GameFailResultReason::NotMoveBlock: return "NotMoveBlock";
    case GameFailResultReason::Other: return "Other";
  }
  return "Other";
}

// After a win the festival spends the moves left; they are those it began with.
int LevelProbe::MovesLeft() {
  if (!Main()) return 0;
  // Both tests are needed: a won level whose bonus time has not begun still reads the normal move
  // count.
  return Won() && Main()->isBonusTime ? Main()->remainMoveCount : Main()->moveCount;
}

// The level's own count of the moves made since it started (bought moves do not hide any).
int LevelProbe::MovesUsed() { return Main() ? AppEventManager::m_TempBox.UsedMoveCount : 0; }

int LevelProbe::GoalsLeft() {
  if (!Main()) return 0;
  int left = 0;
  // A counter below 0 must not hide another goal's pieces: counts of 3, -1 and 0 add up to 3, not
  // 2.
  for (int c : Main()->countOfEachTargetCount) left += std::max(c, 0);
  return left;
}

int LevelProbe::Score() { return Main() ? Main()->Score() : 0; }

std::optional<int> LevelProbe::ShownScore() {
  const CPanelGameUI* display = CPanelGameUI::Instance();
  if (!display) return std::nullopt;
  return display->currentScore();
}

int LevelProbe::Stars() { return Main() ? Main()->StarPoint : 0; }

int LevelProbe::Shuffles() { return Main() ? Main()->shuffleOccurredCount : 0; }


std::optional<engine::Vec2> LevelProbe::CellCentre(int x, int y) {
  BoardManager* board = BoardManager::main.get();
  const engine::Camera* camera = engine::Camera::main();
  if (!board || !camera) return std::nullopt;
  // Goes from board position to screen to reference canvas. PointerGesture::Inject makes the last
  // step in reverse, so a centre from here can be used directly as a pointer position. The cell is
  // not checked against the board's size here.
  const engine::Vec3 screen = camera->worldToScreenPoint(board->GetSlotPosition(x, y));
  return ReferenceCanvas::FromScreen({screen.x, screen.y});
}

// A chip without a holder, or one that still holds gravity, is not resting wherever it stands.
bool LevelProbe::Resting(const Chip& chip) {
  const SlotForChip* holder = chip.parentSlot.get();
  if (!holder || chip.HoldsGravity()) return false;
  // The limit is on the squared distance, so it means 0.1 world units: an offset of (0.06, 0.06)
  // gives 0.0072 and rests, while (0.08, 0.08) gives 0.0128 and does not.
  return (chip.transform().position() - holder->transform().position()).sqrLength() < 0.01f;
}

std::string LevelProbe::BusyCounterFault() {
  const GameMain* gm = Main();
  if (!gm) return {};
  const std::pair<const char*, int> counters[] = {{"animate", gm->animate},
                                                  {"matching", gm->matching},
                                                  {"gravity", gm->gravity},
                                                  {"rolling", gm->rolling},
                                                  {"fillingMilkEffectCount", gm->fillingMilkEffectCount},
                                                  {"throwingMoveEffectCount", gm->throwingMoveEffectCount},
                                                  {"throwingCollectItemCount", gm->throwingCollectItemCount},
                                                  {"SpewingCandyFactoryCount", gm->SpewingCandyFactoryCount}};
  // Values below 0 are reported as well as those above. The array order decides which is named, as
  // in "gravity is 2".
  for (const auto& [name, value] : counters)
    if (value != 0) return std::string(name) + " is " + std::to_string(value);
  return {};
}

// Spreads outwards from the generators. "fed" holds the slots reached so far and "open" those
// whose neighbours are still to be looked at; the order of visits does not affect the result.
std::set<std::pair<int, int>> LevelProbe::FedCells() {
  std::set<std::pair<int, int>> cells;
  if (!BoardManager::main) return cells;
  std::set<Slot*> fed;
  std::vector<Slot*> open;
  for (Slot* s : BoardManager::main->AllSlots())
    if (s->generator && fed.insert(s).second) open.push_back(s);
  while (!open.empty()) {
    Slot* d = open.back();
    open.pop_back();
    std::vector<Slot*> next = {d->GetNearSlotDropDown()};
    // A drop lock stops only the slides to either side; the straight fall and the teleport are
    // still followed.
    if (!d->DropLock()) {
      next.push_back(d->GetNearSlotDropDownLeft());
      next.push_back(d->GetNearSlotDropDownRight());
    }
    if (auto* t = d->getComponent<SlotTeleport>()) next.push_back(t->target.get());
    // Neighbours and targets may be null. A slot without gravity is not entered, so nothing
    // spreads through it unless it is itself a generator.
    for (Slot* n : next)
      if (n && n->gravity && fed.insert(n).second) open.push_back(n);
  }
  for (Slot* s : fed) cells.emplace(s->x, s->y);
  return cells;
}

// Meant for a board at rest, since a chip still on its way would be reported. Checks run from the
// busy counters to the single cells, and the first fault ends the search.
std::string LevelProbe::QuietBoardFault() {
  if (!Main() || !BoardManager::main) return {};
  if (std::string busy = BusyCounterFault(); !busy.empty()) return busy;
  const std::set<std::pair<int, int>> fed = FedCells();
  for (const Slot* slot : BoardManager::main->AllSlots()) {
    if (HoldsNoChip(*slot)) continue;
    const Chip* chip = slot->GetChip();
    const std::string cell = "(" + std::to_string(slot->x) + ", " + std::to_string(slot->y) + ")";
    // An empty cell passes only if no generator can feed it. A chip in an unfed cell still goes
    // through the checks below.
    if (!chip && !fed.count({slot->x, slot->y})) continue;
    if (!chip) return "cell " + cell + " holds no chip";
    if (!Resting(*chip)) return "the chip of cell " + cell + " is not resting on its slot";
    if (!BoardManager::main->boardData) continue;
    // The grid and the chip each hold the colour and must agree: a grid value of 2 under a chip
    // with id 4 is a fault. Without board data this comparison is skipped.
    if (const int grid = BoardManager::main->boardData->chips[slot->x][slot->y]; grid != chip->id)
      return "the board data of cell " + cell + " holds colour " + std::to_string(grid) + ", its chip (kind " +
             std::to_string(static_cast<int>(chip->chipType)) + ") colour " + std::to_string(chip->id);
  }
  return {};
}

}  // namespace game
