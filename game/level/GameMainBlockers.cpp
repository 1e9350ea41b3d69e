// The blocker turns of the board pass: crows, pastry bags and slimes in order, the candy factories'
// spread, and the number chocolates woken one number after another.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/board/BoardManager.h"
#include "game/board/SimpleChip.h"
#include "game/board/Slot.h"
#include "game/board/SlotGravity.h"
#include "game/board/blockers/CandyFactory.h"
#include "game/board/blockers/Crow.h"
#include "game/board/blockers/GreenSlimeParent.h"
#include "game/board/blockers/NumberChocolateBlock.h"
#include "game/board/blockers/PastryBag.h"
#include "game/foundation/Utils.h"
#include "game/gamedata/MapData.h"
#include "game/level/BusyHold.h"
#include "game/level/GameMain.h"
#include "game/level/PlayHold.h"

namespace game {

namespace {

constexpr float kSettleTime = 0.1f;
constexpr float kMagicalCrowExtraTime = 0.4f;
constexpr float kChameleonTime = 0.8f;
constexpr float kSpewSettleTime = 0.2f;
constexpr float kChangeTurnTime = 0.1f;

// The live blockers of one of the board's lists, as their class.
template <class T>
std::vector<engine::Ref<T>> Live(const std::vector<engine::Ref<BlockInterface>>& list) {
  // The result is a list of its own, so a blocker that leaves the board's list while a caller
  // walks this one, often across frames, does not upset the walk. An empty ref or a blocker of
  // another class fails the cast and is left out.
  std::vector<engine::Ref<T>> out;
  for (const auto& ref : list)
    if (auto* b = dynamic_cast<T*>(ref.get())) out.push_back(b);
  return out;
}

BoardManager* Board() { return BoardManager::main.get(); }

}  // namespace

// Does nothing when no GameMain exists. With canMakeChocolateJail down, the first DoShotPastryBag
// after a reset fires nothing and merely arms the next one; completeBombCandyFactory starts true
// because no spread is pending.
void GameMain::ResetBlockerTurns() {
  GameMain* gm = main.get();
  if (!gm) return;
  gm->magicalCrowHitCount = 0;
  gm->canMakeChocolateJail = false;
  gm->canBombCandyFactory = false;
  gm->completeBombCandyFactory = true;
  gm->isLockDrop = false;
  gm->chameleonColorChanged = 0;
  // The cracker level's milk is measured afresh by the board being built.
  gm->targetOreoMilkHeight = 0;
  gm->curOreoMilkHeight = -1;
  gm->canMakeOreoCracker = false;
}

engine::Routine GameMain::DoMoveCrow() {
  // Cleared before the crows set off, so the value read after their flight belongs to this pass.
  magicalCrowHitCount = 0;
  engine::Routine quiet = Utils::WaitFor([this] { return CanIWait(); }, kSettleTime);
  co_await std::move(quiet);
  // The level may have ended during the wait, and then the crows must stay put and no hold may be
  // raised.
  if (isGameResult) co_return;
  PlayHold play;
  play.Raise();
  BusyHold moving;
  moving.Raise(&GameMain::animate);
  if (BoardManager* bm = Board())
    for (const auto& crow : Live<Crow>(bm->listCrowBlock)) crow->MoveCrow();
  co_await engine::seconds(CrowMovingTime + kSettleTime);
  // The flight has already been waited out here; a pass with at least one magical crow hit lasts
  // 0.4 s longer, that is CrowMovingTime + 0.5 s in all.
  if (magicalCrowHitCount > 0) co_await engine::seconds(kMagicalCrowExtraTime);
  SlotGravity::Reshading();
  play.Lower();
  moving.Lower();
  engine::Routine settled = Utils::WaitFor([this] { return CanIWait(); }, kSettleTime);
  co_await std::move(settled);
}

// Whether the bags fire depends on canMakeChocolateJail, which PrevThrowCollectItem drops when a
// chocolate jail is collected. Such a collection costs the bags one volley, since the flag comes
// back up at the end of this routine.
engine::Routine GameMain::DoShotPastryBag() {
  engine::Routine quiet = Utils::WaitFor([this] { return CanIWait(); }, kSettleTime);
  co_await std::move(quiet);
  engine::Routine falling = Utils::WaitFor([this] { return CanIGravity(); }, kSettleTime);
  co_await std::move(falling);
  engine::RoutineHandle last;
  if (BoardManager* bm = Board())
    for (const auto& bag : Live<PastryBag>(bm->listPastryBag)) {
      // The flag is read again for each bag, and a frame passes between bags, so a jail collected
      // in the meantime holds back the bags still to come.
      if (canMakeChocolateJail && bag) last = bag->startRoutine(bag->ShotChocolate());
      co_await engine::nextFrame();
    }
  // The handle stays invalid when no bag fired, and then there is nothing to wait for.
  if (last.valid()) co_await last;
  canMakeChocolateJail = true;
}

engine::Routine GameMain::DoBreedingSlime() {
  engine::Routine quiet = Utils::WaitFor([this] { return CanIWait(); }, kSettleTime);
  co_await std::move(quiet);
  if (BoardManager* bm = Board())
    for (const auto& parent : Live<GreenSlimeParent>(bm->listSlime)) {
      // A frame passes after each parent, so a ref taken at the start is tested again before it is
      // used.
      if (parent) parent->Breeding();
      co_await engine::nextFrame();
    }
}

void GameMain::ActiveNumberChocolate(int inOrder) {
  BoardManager* bm = Board();
  if (!bm) return;
  // A revealed block leaves the list, so it is never asked again, and blocks already gone drop out.
  std::erase_if(bm->listNumberChocolate, [inOrder](const engine::Ref<BlockInterface>& ref) {
    // The test also does the work: a block is asked to reveal itself inside it, and a true answer
    // removes it. The order of the conditions matters, as a null or dying block must drop out
    // before it is called.
    auto* block = dynamic_cast<NumberChocolateBlock*>(ref.get());
    return !block || block->destroying || block->ActiveNumberChocolate(inOrder);
  });
}

// The order is fixed: the factories spread first, then their candies come to rest, and the digging
// board moves on last, so the goal condition is judged on the finished board.
engine::Routine GameMain::DoMatchEndProcess() {
  engine::Routine quiet = Utils::WaitFor([this] { return CanIWait(); }, kSettleTime);
  co_await std::move(quiet);
  if (BoardManager* bm = Board(); bm && !bm->listCandyFactory.empty()) {
    engine::Routine factories = DoBombCandyFactory();
    co_await std::move(factories);
  }
  engine::Routine spewed = Utils::WaitFor([this] { return CanISpewCandyFactory(); }, kSpewSettleTime);
  co_await std::move(spewed);
  // Fetched again because the board may have gone during the waits above.
  BoardManager* bm = Board();
  if (bm && MapData::main && MapData::main->target == GoalTarget::Digging && CheckDiggingCondition()) {
    engine::Routine dig = bm->ProcessDigMoveNextLine();
    co_await std::move(dig);
  }
}

// Raises canBombCandyFactory for the length of the spread and polls once a frame until the board
// is quiet and each live factory reports completion.
engine::Routine GameMain::DoBombCandyFactory() {
  canBombCandyFactory = true;
  completeBombCandyFactory = false;
  auto allDone = [] {
    BoardManager* bm = Board();
    // A missing board counts as done, as does an empty factory list, so the polling loop can end
    // when the board is torn down.
    if (!bm) return true;
    const auto factories = Live<CandyFactory>(bm->listCandyFactory);
    return std::all_of(factories.begin(), factories.end(),
                       [](const engine::Ref<CandyFactory>& f) { return !f || f->completeBombCandyFactory; });
  };
  do {
    // The frame comes before the first test, so the raised flag stands for at least one frame even
    // if everything already looks finished.
    co_await engine::nextFrame();
  } while (!(CanIWait() && allDone()));
  completeBombCandyFactory = true;
  canBombCandyFactory = false;
}

engine::Routine GameMain::DoChameleonChangeColor() {
  engine::Routine quiet = Utils::WaitFor([this] { return CanIWait(); }, kSettleTime);
  co_await std::move(quiet);
  isPlaying = false;
  chameleonColorChanged = 0;
  if (BoardManager* bm = Board(); bm && bm->slotGroup)
    for (SimpleChip* chip : bm->slotGroup->getComponentsInChildren<SimpleChip>()) chip->DoDynamic();
  // Read straight after the loop with no wait between, so it counts the changes made during the
  // DoDynamic calls themselves. A board where nothing changed skips the 0.8 s.
  if (chameleonColorChanged > 0) co_await engine::seconds(kChameleonTime);
  isPlaying = true;
  engine::Routine settled = Utils::WaitFor([this] { return CanIWait(); }, kSettleTime);
  co_await std::move(settled);
}

engine::Routine GameMain::ShowChangeTurnUI(int newTurnPlayer) {
  // Player 0 gets the turn without a pause.
  if (newTurnPlayer != 0) co_await engine::seconds(kChangeTurnTime);
}

}  // namespace game
