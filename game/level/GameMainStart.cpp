// A level's start, the play loop that decides its win and its loss, and the results.
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "game/board/AnimationController.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/Chip.h"
#include "game/board/ContentAssistant.h"
#include "game/board/SimpleChip.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/bridges/AppEventManager.h"
#include "game/bridges/AppEventTempBox.h"
#include "game/foundation/GlobalSetting.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/SceneControlManager.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/Utils.h"
#include "game/gamedata/MapData.h"
#include "game/gamedata/NetRequestLevelClearRateLog.h"
#include "game/gamedata/ServerDataTable.h"
#include "game/level/CPanelGameUI.h"
#include "game/level/GameMain.h"
#include "game/level/PopupLiteTutorial.h"
#include "game/lobby/PlayerDataManager.h"

namespace game {

namespace {

// Takes a level from its map data to its result. StartProto sets up the board, starts the
// session's routines, opens the goal message and plays the opening sound and scale-in. Closing the
// message, or having none, leads to ProcessAfterOnMessageStartCompleted, which settles the first
// board and opens a tutorial. Meanwhile GamePlaySession loops beside it, gated by isPlaying and
// isTurnResultEnd, and decides between win, loss and shuffle. StartSession stops every running
// routine of this object, so anything meant to last through the level has to be started after it.
constexpr const char* kLevelMusic = "BGM";

// The goal jingle of a level and how long it plays before the music.
struct Jingle {
  std::optional<SFXIndex> sound;
  float musicDelay = 0;
};

Jingle JingleOf(GoalTarget goal) {
  switch (goal) {
    case GoalTarget::Score:
      return {SFXIndex::GameStartGoalTargetNormal, 3.6f};
    case GoalTarget::BringDown:
      return {SFXIndex::GameStartGoalTargetBringDown, 3.6f};
    case GoalTarget::Brisella:
      return {SFXIndex::GameStartGoalTargetBrisella, 3.6f};
    case GoalTarget::RescueVS:
      return {SFXIndex::GameStartGoalTargetVS, 4.366f};
    case GoalTarget::RescueGingerMan:
      return {SFXIndex::GameStartGoalTargetGingerman, 4.366f};
    case GoalTarget::Jelly:
      return {SFXIndex::GameStartGoalTargetJelly, 2.7f};
    case GoalTarget::Digging:
      return {SFXIndex::GameStartGoalTargetDigging, 2.7f};
    default:
      // Goals not listed get no sound and a delay of 0, so their music starts at once.
      return {};
  }
}

void SetFrameRate(int fps) { engine::Runtime::current().setTargetFrameRate(fps); }

}  // namespace

// Makes the data current before handing it on; the other overload sets the same pointer again, so
// it can also be called directly.
void GameMain::StartProto(int level) {
  auto data = std::make_shared<MapData>(level);
  MapData::main = data;
  StartProto(std::move(data));
}

void GameMain::StartProto(std::shared_ptr<MapData> mapData) {
  if (!mapData) return;
  MapData::main = mapData;
  // Map data that has been played before may still carry its old indices, so both go back to the
  // first entry before the board starts.
  mapData->currentBoardDataIndex = 0;
  mapData->currentLineDataIndex = 0;
  isRecvLevelFailBonus = false;
  AppEventManager::m_TempBox.InitGamePlay();
  BoardManager* bm = BoardManager::main.get();
  if (!bm) {
    engine::Log::error("level: the game scene has no board");
    return;
  }
  bm->StartBoard();
  if (bm->boardData) BoardPools::WarmForLevel(*bm->boardData);
  // Must come before the message, the jingle and the first board routine, since stopAllRoutines
  // inside it would cancel what they start.
  StartSession(static_cast<int>(mapData->target), 0);
  CPanelGameUI* display = CPanelGameUI::Instance();
  if (display) display->Reset(0, moveCount, mapData->scorePoint, mapData->collectBlocks, mapData->gid);
  // Without a goal message (test play from the editor, or none to open) play begins at once.
  Popup* message = nullptr;
  PopupManager* popups = PopupManager::InstanceOrNull();
  if (!IsTestPlay() && popups) {
    auto self = engine::Ref<GameMain>(this);
    // The popup can outlive this object, so the callback holds a Ref and tests it before use.
    message = popups->Open(PopupType::PopupGameMessageStart, true, [self] {
      if (self) self->OnMessageStartCompleted();
    });
  }
  // Exactly one path continues the start: the popup's callback when a popup opened, this call
  // otherwise.
  if (!message) ProcessAfterOnMessageStartCompleted();
  if (display) display->ShowUITween();
  if (auto* audio = engine::AudioManager::currentOrNull()) audio->stopMusic();
  PlayStartJingle();
  StartCameraTween();
}

void GameMain::PlayStartJingle() {
  const Jingle jingle = JingleOf(MapData::main ? MapData::main->target : GoalTarget::NotAssign);
  if (jingle.sound) SoundSFX::Play(*jingle.sound);
  // The music waits for the jingle to finish: a Score level plays its sound now and its music 3.6
  // seconds later.
  startRoutine(SoundConnectDelay(jingle.musicDelay));
}

void GameMain::StartCameraTween() {
  BoardManager* bm = BoardManager::main.get();
  if (bm && bm->slotGroup) {
    doingStartCameraTween = true;
    engine::Transform& t = bm->slotGroup->transform();
    // The scale is saved before it is overwritten, because the tween has to end at the board's own
    // size and not at 1.
    const engine::Vec3 own = t.localScale();
    t.setLocalScale({0.7f, 0.7f, 1});
    engine::Tweens::scale(t, own, 0.8f).setEase(engine::Ease::OutQuad).setDelay(0.1f);
    // The flag goes with the scale-in's time, whatever becomes of the tween.
    invoke([self = engine::Ref<GameMain>(this)] {
      if (self) self->doingStartCameraTween = false;
    }, 0.9f);
  }
  if (engine::Image* bg = UIGameBG.get()) {
    // The background runs the opposite way, shrinking from 1.3 while the board grows from 0.7,
    // with the same timing.
    engine::Transform& t = bg->transform();
    const engine::Vec3 own = t.localScale();
    t.setLocalScale({1.3f, 1.3f, 1});
    engine::Tweens::scale(t, own, 0.8f).setEase(engine::Ease::OutQuad).setDelay(0.1f);
  }
}

engine::Routine GameMain::SoundConnectDelay(float delay) {
  if (delay > 0) co_await engine::seconds(delay);
  PlayGameBGM();
}

void GameMain::PlayGameBGM() {
  if (auto* audio = engine::AudioManager::currentOrNull()) audio->playMusic(kLevelMusic);
}

void GameMain::StartSession(int sessionType, int /*limitationType*/) {
  // Clears the routines of an earlier session first, so that a restart does not leave two play
  // loops deciding the same level.
  stopAllRoutines();
  if (static_cast<GoalTarget>(sessionType) != GoalTarget::Jelly) Slot::isFirstJellyComplete = true;
  startRoutine(GamePlaySession());
  // The milk road is watched only on levels with that goal.
  if (static_cast<GoalTarget>(sessionType) == GoalTarget::Brisella) startRoutine(BrisellaRoutine());
  startRoutine(ShowingHintRoutine());
  startRoutine(FindingSolutionsRoutine());
  // A move remembered from an earlier session refers to a board that is gone.
  bestMove.reset();
  if (AnimationController* idle = AnimationController::Instance()) idle->ProcessAnimation();
}

void GameMain::OnMessageStartCompleted() {
  if (CPanelGameUI* display = CPanelGameUI::Instance()) display->UpdateTextBoosterCount();
  ProcessAfterOnMessageStartCompleted();
}

// Reached from the closed message, from a start without one, and from SkipTutorial. The frame rate
// is raised here for the opening and lowered again by firstDyanmicBoard once the board has
// settled.
void GameMain::ProcessAfterOnMessageStartCompleted() {
  SetFrameRate(GlobalSetting::FPS);
  const GoalTarget goal = MapData::main ? MapData::main->target : GoalTarget::NotAssign;
  BoardManager* bm = BoardManager::main.get();
  if (goal == GoalTarget::Jelly && bm) {
    bm->GenerateJellyFirst();
    bm->GenerateEmptyTile();
  }
  float delay = 0;
  if (goal == GoalTarget::Brisella) {
    // Play is held until firstDyanmicBoard raises the flag again at its end; GamePlaySession waits
    // on it in the meantime.
    isPlaying = false;
    delay = 1;
  }
  startRoutine(firstDyanmicBoard(delay));
  OpenTutorial();
  if (rewardMove3ByADStart) {
    // Cleared before the moves are given, so one reward cannot be paid out again at the next
    // start.
    rewardMove3ByADStart = false;
    if (CPanelGameUI* display = CPanelGameUI::Instance())
      display->ThrowPurchasedItemEffect(SpawnStringEffectType::SuccessBuyMove, 3);
    else
      IncreaseMoveCount(3);
  }
}

void GameMain::OpenTutorial() {
  ServerDataTable* tables = ServerDataTable::InstanceOrNull();
  PopupManager* popups = PopupManager::InstanceOrNull();
  const int index = tables && MapData::main ? tables->GetTutorialIndex(MapData::main->gid) : -1;
  // An index of -1 stands for a level without a tutorial, and it is also the result when the
  // tables or the map are absent.
  if (index == -1 || !popups) return;
  if (Popup* popup = popups->Open(PopupType::PopupLiteTutorial))
    if (auto* tutorial = popup->getComponent<PopupLiteTutorial>()) tutorial->SetData(index);
}

// Brings in the first board, gives a possible gift and then opens the turn. GamePlaySession cannot
// declare a loss before isTurnResultEnd is set here.
engine::Routine GameMain::firstDyanmicBoard(float delay) {
  isFirstBoardSetting = true;
  co_await engine::nextFrame();
  engine::Routine first = waitDynamicBoard(true, delay);
  co_await std::move(first);
  PlayerDataManager* player = PlayerDataManager::InstanceOrNull();
  // The gift comes at a streak of exactly 10 failures, not at 9 or 11. Id 6 is a RainbowBomb in
  // playWithBuffItems.
  if (player && player->lastLevelStreakFailCount == 10) {
    engine::Routine gift = playWithBuffItems(6, 1);
    co_await std::move(gift);
  }
  if (player) player->SaveBoosterData();
  isTurnResultEnd = true;
  SetFrameRate(GlobalSetting::LOW_FPS);
  isFirstBoardSetting = false;
  if (MapData::main && MapData::main->target == GoalTarget::Brisella) isPlaying = true;
}

// Ids 2 to 6 turn one plain candy into a piece, id 12 gives moves, and other ids do nothing.
// rewardCount matters for id 12 alone; the piece ids place one piece whatever it says.
engine::Routine GameMain::playWithBuffItems(int buffID, int rewardCount) {
  // Waits for the board to come to rest, so the candidates are not gathered while candies are
  // still moving.
  engine::Routine quiet = Utils::WaitFor([this] { return CanIWait(); }, 0.1f);
  co_await std::move(quiet);
  Powerup kind = Powerup::None;
  switch (buffID) {
    case 2:
      kind = Powerup::CandyChip;
      break;
    case 3:
      kind = Powerup::ColorHBomb;
      break;
    case 4:
      kind = Powerup::ColorVBomb;
      break;
    case 5:
      kind = Powerup::SimpleBomb;
      break;
    case 6:
      kind = Powerup::RainbowBomb;
      break;
    case 12:
      if (CPanelGameUI* display = CPanelGameUI::Instance())
        display->ThrowPurchasedItemEffect(SpawnStringEffectType::SuccessBuyMove, rewardCount);
      else
        IncreaseMoveCount(rewardCount);
      co_return;
    default:
      co_return;
  }
  BoardManager* bm = BoardManager::main.get();
  if (!bm || !bm->slotGroup) co_return;
  // A plain candy, not one held inside a blocker: drawn among those that qualify, and none when no
  // candy does.
  std::vector<Slot*> candidates;
  for (SimpleChip* c : bm->slotGroup->getComponentsInChildren<SimpleChip>()) {
    SlotForChip* holder = c->parentSlot.get();
    Slot* s = holder ? holder->slot.get() : nullptr;
    // Skips candies that have lost their slot or are already being destroyed.
    if (!s || c->destroing) continue;
    BlockInterface* block = s->GetBlock();
    // A blocker rules a candy out only when its type is one that contains a chip; candies under
    // other blockers stay in the draw.
    if (block && MapData::IsBlockTypeIncludingChip(bm->boardData->blocks[s->x][s->y])) continue;
    candidates.push_back(s);
  }
  // Leaving here also keeps the random index below from being drawn out of an empty list.
  if (candidates.empty()) co_return;
  Slot* at = candidates[static_cast<size_t>(engine::Random::range(0, static_cast<int>(candidates.size())))];
  bm->AddPowerup(at->x, at->y, kind, -1);
  SoundSFX::Play(SFXIndex::MakeDailyRewardBuffItem);
  if (ContentAssistant* content = ContentAssistant::main.get())
    if (engine::GameObject* fx = content->GetItem("Eff_DB_booster", at->transform().position())) engine::destroy(fx, 2);
  // Holds back the caller, and with it the opening of the turn, while the new piece's effect
  // plays.
  co_await engine::seconds(1);
}

void GameMain::CompleteGameStart() {
  const int gid = MapData::main ? MapData::main->gid : 0;
  if (auto* prefs = engine::PreferenceStore::currentOrNull())
    if (MapData::main) {
      // The entry is kept per level, under "outmove" followed by the gid, and is written only when
      // a map is loaded.
      prefs->setInt("outmove" + std::to_string(gid), 0);
      prefs->save();
    }
  AppEventTempBox& box = AppEventManager::m_TempBox;
  box.sessionGamePlayCount += 1;
  AppEventManager::Instance()->SendAppEventLevelStart(gid, box.prevGamePlayCount, box.prevGameClearCount,
                                                      box.prevGameFailCount, box.prevGameStar, box.prevGameBestScore);
  NetRequestLevelClearRateLog::RequestLevelStart(gid);
}

// On a Brisella level the flag set here is lowered again by the call below until the first board
// is ready.
void GameMain::SkipTutorial() {
  isPlaying = true;
  ProcessAfterOnMessageStartCompleted();
}

// Collects RainbowBomb and SimpleBomb pieces only; other special pieces are left out.
std::vector<Chip*> GameMain::FindPowerups() const {
  std::vector<Chip*> found;
  for (Chip* c : engine::World::current().findObjectsOfType<Chip>())
    if (c->chipType == ChipType::RainbowBomb || c->chipType == ChipType::SimpleBomb) found.push_back(c);
  return found;
}

int GameMain::GetDailyBonusLevelRewardTreasureCount() const {
  int goals = 0, left = 0;
  if (MapData::main)
    for (const auto& goal : MapData::main->collectBlocks) goals += goal.count;
  for (int c : countOfEachTargetCount) left += c;
  // The counters hold what is still missing, so the difference is what has been collected: goals
  // of 20 and 15 with 5 and 10 left give 35 - 15 = 20.
  return goals - left;
}

// Turns the map's goal list into counters of what remains. The counters are cleared first, so
// kinds without a goal stay at 0, and without a map nothing else is set.
void GameMain::SetUpGoals() {
  targetBringDownCount = targetBringDownRemainCount;
  isCollectMode = false;
  countOfEachTargetCount.fill(0);
  countOfEachTargetCountPreValue.fill(0);
  if (!MapData::main) return;
  for (const MapDataCollectBlock& goal : MapData::main->collectBlocks) {
    const CollectBlockType type = goal.GetCollectBlockType();
    const int i = static_cast<int>(type);
    // The range test protects the array index below, and goals without a type or with a count
    // under 1 do not switch on collect mode.
    if (goal.blockType.empty() || goal.count < 1 || i < 0 || i >= kCollectKinds) continue;
    // The value is assigned, not added, so of two goals of one kind the later one counts.
    countOfEachTargetCount[static_cast<size_t>(i)] = countOfEachTargetCountPreValue[static_cast<size_t>(i)] =
        goal.count;
    isCollectMode = true;
    if (type == CollectBlockType::BringDown || type == CollectBlockType::OreoCracker)
      targetBringDownRemainCount = targetBringDownCount = goal.count;
  }
  AppEventManager::m_TempBox.SetTotalCollectCount(
      std::vector<int>(countOfEachTargetCount.begin(), countOfEachTargetCount.end()));
  ActiveNumberChocolate(1);
}

// Each round waits for play and a quiet board, tests for a win, then for a loss, and last of all
// considers a shuffle. A win is tested first, so a final move that meets the goal wins even with
// no moves left.
engine::Routine GameMain::GamePlaySession() {
  SetUpGoals();
  for (;;) {
    while (!isPlaying) co_await engine::nextFrame();
    while (!(CanIWait() && completeBombCandyFactory)) co_await engine::nextFrame();
    if (IsGameSuccess(false)) {
      ResultGameWin();
      co_return;
    }
    if (IsGameSuccess(true)) {
      // The last goal pieces are in the air: the level is won when they land.
      while (!IsGameSuccess(false)) co_await engine::nextFrame();
      ResultGameWin();
      co_return;
    }
    if (moveCount <= 0 && isTurnResultEnd && !reachedTheTarget) {
      const int firstStar = MapData::main ? MapData::main->scorePoint[0] : 0;
      // With a first star at 10000, a score of 8000 loses as ScoreNoStar and one of 12000 as
      // MissionFailed.
      ResultGameLose(score < firstStar ? GameFailResultReason::ScoreNoStar : GameFailResultReason::MissionFailed);
      // The session is parked here, not ended, so clearing waitContinue lets the same loop go on
      // after a lost result.
      waitContinue = true;
      while (waitContinue) co_await engine::nextFrame();
    }
    while (!CanINextTurn()) co_await engine::nextFrame();
    if (!isGameResult) {
      engine::Routine settled = Utils::WaitFor([this] { return CanINextTurn(); }, 0.1f);
      co_await std::move(settled);
      while (fillingMilkEffectCount != 0) co_await engine::nextFrame();
      // Runs at most one shuffle attempt per value of eventCount, which spares a full move search
      // in every idle round. Shuffle itself returns early if a move exists.
      if (isPlaying && eventCount > shuffleOrder) {
        shuffleOrder = eventCount;
        engine::Routine shuffle = Shuffle(false);
        co_await std::move(shuffle);
      }
      engine::Routine again = Utils::WaitFor([this] { return CanINextTurn(); }, 0.1f);
      co_await std::move(again);
    }
    // Gives up the frame in every round, so the loop cannot spin without pause when all the waits
    // above are already met.
    co_await engine::nextFrame();
  }
}

}  // namespace game
