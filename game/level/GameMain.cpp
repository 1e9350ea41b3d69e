/*
 * Keeps the level's shared state: it clears it for a new level or sub-board, answers from the busy
 * counters whether the board may act, and passes score and moves on to the display. Reset empties
 * the pools and the slot group, runs ResetBoard and then clears what belongs to the whole level.
 * The static resets work on the controller in main and do nothing without one. Each frame update
 * times how long the board stays busy and logs the counters that hold it.
 */
#include "game/level/GameMain.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/pool/ObjectPool.h"
#include "engine/pool/PoolRegistry.h"
#include "engine/render/SortingLayers.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/gamedata/MapData.h"
#include "game/level/CPanelGameUI.h"

namespace game {

namespace {
// Shared by all controllers, so a new one does not repeat the epoch of an earlier one.
uint64_t nextResetEpoch = 1;
}

void GameMain::awake() {
  main = this;
  resetEpoch_ = nextResetEpoch++;
  DefaultSortingLayerID = engine::SortingLayers::idOf("Default");
  GameEffectSortingLayerID =
      engine::SortingLayers::has("GameEffect") ? engine::SortingLayers::idOf("GameEffect") : DefaultSortingLayerID;
  // The generators' flag lasts for the frame in which one of them dropped a piece.
  frameHook_ = engine::Runtime::current().addHook(engine::Phase::Start, [self = engine::Ref<GameMain>(this)] {
    if (self) self->isJustGenerateChip = false;
  });
}

void GameMain::onDestroy() {
  if (auto* rt = engine::Runtime::currentOrNull()) rt->removeHook(frameHook_);
  // A controller that has since taken over main stays registered.
  if (main.get() == this) main.reset();
}

void GameMain::Score(int value) {
  score = value;
  if (CPanelGameUI* display = CPanelGameUI::Instance()) display->SetTargetScore(score);
}

void GameMain::MoveCount(int value) {
  moveCount = std::max(0, value);
  if (CPanelGameUI* display = CPanelGameUI::Instance()) display->SetMoveCount(moveCount);
}

void GameMain::ClearCounters() {
  animate = gravity = matching = rolling = 0;
  // Any of the counters may be held through a BusyHold, and holds from before a level start are not
  // given back after it: they all start again from 0.
  throwingMoveEffectCount = throwingCollectItemCount = SpewingCandyFactoryCount = 0;
  resetEpoch_ = nextResetEpoch++;
  busyFor_ = 0;
  busyReported_ = false;
}

void GameMain::update() { WatchBusyCounters(engine::Time::deltaTime()); }

std::string GameMain::BusyCountersText() const {
  std::string out;
  auto add = [&](const char* name, int value) {
    if (value == 0) return;
    if (!out.empty()) out += ", ";
    out += std::string(name) + " " + std::to_string(value);
  };
  add("animate", animate);
  add("matching", matching);
  add("gravity", gravity);
  add("rolling", rolling);
  add("fillingMilkEffectCount", fillingMilkEffectCount);
  add("throwingMoveEffectCount", throwingMoveEffectCount);
  return out;
}

// One idle frame restarts the timing, so only an unbroken 30 s is reported, and once per busy
// stretch.
void GameMain::WatchBusyCounters(float dt) {
  if (CanIWait()) {
    busyFor_ = 0;
    busyReported_ = false;
    return;
  }
  busyFor_ += dt;
  if (busyReported_ || busyFor_ < kBusyWatchdogSeconds) return;
  busyReported_ = true;
  engine::Log::error("level: the board has been busy for " + std::to_string(static_cast<int>(kBusyWatchdogSeconds)) +
                     " s: " + BusyCountersText());
}

void GameMain::ResetBoard() {
  GameMain* gm = main.get();
  if (!gm) return;
  gm->ClearCounters();
  gm->isTurnResultEnd = true;
  gm->eventCount = gm->lastMovementId = gm->swapEvent = 0;
  // The dead-board check and the hint run once the event count passes these, so all start again together.
  gm->shuffleOrder = 0;
  gm->hintOrder_ = 0;
  gm->firstChipGeneration = true;
  gm->outOfGame = false;
  gm->fillingMilkEffectCount = 0;
}

void GameMain::Reset() {
  GameMain* gm = main.get();
  if (!gm) return;
  // A pool that is not registered, or a missing registry, is skipped.
  for (const char* pool : {BoardPools::kGameEffect, BoardPools::kBlocks})
    if (auto* registry = engine::PoolRegistry::currentOrNull(); registry && registry->contains(pool))
      BoardPools::Get(pool)->despawnAll();
  if (BoardManager* bm = BoardManager::main.get(); bm && bm->slotGroup) {
    engine::destroyImmediate(bm->slotGroup.get());
    bm->slotGroup.reset();
  }
  ResetBoard();
  // The score is the level's, so a later sub-board (ResetBoard alone) keeps it.
  gm->score = 0;
  gm->isPlaying = true;
  gm->isGameResult = false;
  // Goes through the setter so the display shows the new count too; without a map the level starts
  // at 0 moves.
  gm->MoveCount(MapData::main ? MapData::main->moveCount : 0);
  gm->timeLeft = 0;
  gm->isBonusTime = false;
  gm->currentTurn = VSTurn::Player;
  gm->PauseControl = false;
  gm->shuffleOccurredCount = 0;
  gm->countOfEachTargetCount.fill(0);
  gm->countOfEachTargetCountPreValue.fill(0);
  gm->UsedBoosterCountForSync.fill(0);
  gm->UsedBoosterCount.fill(0);
  gm->reachedTheTarget = false;
  gm->IsUseBooster = false;
  ResetBlockerTurns();
}

// Leaves out animate itself, so several animations may overlap; CanIMatch likewise leaves out
// matching.
bool GameMain::CanIAnimate() const { return gravity == 0 && matching == 0 && rolling == 0; }

bool GameMain::CanIMatch() const { return animate == 0 && gravity == 0 && rolling == 0; }

bool GameMain::CanINextTurn() const {
  return isTurnResultEnd && animate == 0 && matching == 0 && gravity == 0 && rolling == 0;
}

bool GameMain::CanIShuffle() const {
  return animate == 0 && matching == 0 && gravity == 0 && rolling == 0 && fillingMilkEffectCount == 0 &&
         isTurnResultEnd && !isLockDrop && !isJustGenerateChip;
}

// Running animations stop a new fall but not one under way: animate 2 with gravity 0 refuses,
// animate 2 with gravity 1 allows. A locked drop refuses both.
bool GameMain::CanIGravity() const { return !isLockDrop && !(animate != 0 && gravity <= 0); }

// Tests the same six counters that BusyCountersText lists, so a busy report names at least one.
// Unlike CanIShuffle it ignores the turn and drop flags but waits for flying moves.
bool GameMain::CanIWait() const {
  return animate == 0 && matching == 0 && gravity == 0 && rolling == 0 && fillingMilkEffectCount == 0 &&
         throwingMoveEffectCount == 0;
}

}  // namespace game
