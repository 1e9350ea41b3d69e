// The turn half of the board contract: a move starts, a move ends, the wait for its result, the
// board's own turn after it, and the text effects shown over the board.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/ContentAssistant.h"
#include "game/board/Slot.h"
#include "game/board/SpawnStringEffect.h"
#include "game/bridges/AppEventManager.h"
#include "game/bridges/AppEventTempBox.h"
#include "game/cash/services/RedPacketData.h"
#include "game/foundation/GlobalSetting.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/Utils.h"
#include "game/gamedata/MapData.h"
#include "game/level/BusyHold.h"
#include "game/level/CPanelGameUI.h"
#include "game/level/GameMain.h"

namespace game {

namespace {

void SetFrameRate(int fps) { engine::Runtime::current().setTargetFrameRate(fps); }

}  // namespace

void GameMain::TurnStart() {
  SetFrameRate(GlobalSetting::FPS);
  comboCount_ = 0;
  // CurrentMapBoardData is asked for only when listBoardData has an entry, since the current board
  // is looked up among the map's boards.
  if (MapData::main && !MapData::main->listBoardData.empty()) {
    MapBoardData& board = MapData::main->CurrentMapBoardData();
    for (auto& group : board.listMovingSlot) group.TurnStartGamePlay();
    for (auto& group : board.listRotationSlot) group.TurnStartGamePlay();
  }
  if (BoardManager* bm = BoardManager::main.get()) bm->RemoveTutorialOutlineEffect();
}

// Closes a player's move. isTurnResultEnd goes down here and comes up again at the end of
// waitPlayResult, so the method returns before the result of the move is known.
void GameMain::TurnEnd(bool /*passToBossTurn*/) {
  bestMove.reset();
  isTurnResultEnd = false;
  MoveCount(moveCount - 1);
  RedPacketData::SendPlayerEvent(static_cast<int>(RedPacketData::TargetType::FINISH_COUNT),
                                 static_cast<int>(RedPacketData::FinshCountID::REMOVE_GEM), 0, 1);
  AppEventManager::m_TempBox.UsedMoveCount += 1;
  startRoutine(waitPlayResult());
}

// Named waits, not temporaries of the co_await: GCC 12 destroys such temporaries twice when a
// routine is stopped at that wait.
engine::Routine GameMain::waitPlayResult() {
  // At least one frame passes before CanIWait is asked for the first time.
  co_await engine::nextFrame();
  engine::Routine quiet = Utils::WaitFor([this] { return CanIWait(); }, 0.1f);
  co_await std::move(quiet);
  // A move that met every goal skips the board's own turn.
  if (!isGameResult && !isConnectedBrisella && !IsGameSuccess(true)) {
    // Passing false lets the crows move in this pass, and a delay of 0 skips the extra pause.
    engine::Routine board = waitDynamicBoard(false, 0);
    co_await std::move(board);
    // isGameResult is tested again because the game may have ended during the board's turn. The
    // count already lacks the move just made, so a move begun with 6 left brings this text.
    if (!isGameResult && moveCount == 5) {
      engine::Routine text = ShowTextEffect(SpawnStringEffectType::TextEffect5Move);
      co_await std::move(text);
    }
  }
  // The low rate holds until the next TurnStart. This part also runs when the board's turn was
  // skipped, so StepEnd is reached on that path too, after the flag is up.
  SetFrameRate(GlobalSetting::LOW_FPS);
  isTurnResultEnd = true;
  if (CPanelGameUI* display = CPanelGameUI::Instance()) display->StepEnd();
}

// A booster costs no move: neither MoveCount nor UsedMoveCount is touched, unlike in TurnEnd.
void GameMain::TurnEndAfterUsingBooster() {
  bestMove.reset();
  if (BoardManager* bm = BoardManager::main.get()) bm->RemoveTutorialOutlineEffect();
  startRoutine(waitPlayResultAfterUsingBooster(false));
}

// Goes straight to waitDynamicBoardCommon, so using a booster neither spends a paused turn nor
// sets off pastry bags or slime. With a result or a connected road, the waits are skipped and only
// the closing steps run.
engine::Routine GameMain::waitPlayResultAfterUsingBooster(bool firstMove) {
  if (!isGameResult && !isConnectedBrisella) {
    isTurnResultEnd = false;
    co_await engine::nextFrame();
    engine::Routine quiet = Utils::WaitFor([this] { return CanIWait(); }, 0.1f);
    co_await std::move(quiet);
    engine::Routine board = waitDynamicBoardCommon(firstMove);
    co_await std::move(board);
  }
  SetFrameRate(GlobalSetting::LOW_FPS);
  isTurnResultEnd = true;
  EventCounter();
  // TurnStart hands the board back with the combo at zero and the frame rate at
  // GlobalSetting::FPS.
  TurnStart();
}

// Runs the board's own turn and leaves isTurnResultEnd false; waitPlayResult raises it afterwards.
engine::Routine GameMain::waitDynamicBoard(bool firstMove, float delayTime) {
  while (!Slot::isFirstJellyComplete) co_await engine::nextFrame();
  if (delayTime > 0) co_await engine::seconds(delayTime);
  isTurnResultEnd = false;
  // Each paused turn uses up one count and skips the whole board turn except EventCounter. With a
  // count of 2, two calls pass quietly and the third moves the board. Once the game has a result
  // the count is left alone.
  if (ObsPauseTurnCount > 0 && !isGameResult) {
    --ObsPauseTurnCount;
  } else if (!isGameResult) {
    engine::Routine common = waitDynamicBoardCommon(firstMove);
    co_await std::move(common);
    BoardManager* bm = BoardManager::main.get();
    if (bm && !bm->listPastryBag.empty()) {
      engine::Routine bags = DoShotPastryBag();
      co_await std::move(bags);
    }
    // Looked up again because the pastry bags may have taken many frames, and the board could be
    // gone by now.
    bm = BoardManager::main.get();
    if (bm && !bm->listSlime.empty()) {
      engine::Routine slimes = DoBreedingSlime();
      co_await std::move(slimes);
    }
  }
  EventCounter();
}

// The part of the board's turn shared by moves and boosters. A true moveBoardForce is passed on to
// the motion and keeps the crows still.
engine::Routine GameMain::waitDynamicBoardCommon(bool moveBoardForce) {
  // Full candy factories spread first, one after another, while the pass holds the board.
  if (BoardManager* bm = BoardManager::main.get(); bm && !bm->listCandyFactory.empty() && !isGameResult) {
    engine::Routine factories = DoBombCandyFactory();
    co_await std::move(factories);
  }
  while (!completeBombCandyFactory) co_await engine::nextFrame();
  if (isConnectedBrisella || isGameResult) co_return;
  // The digging scroll, the rail steps, the moving and rotating groups, then the crows.
  engine::Routine motion = DoDynamicBoardMotion(moveBoardForce);
  co_await std::move(motion);
  if (BoardManager* bm = BoardManager::main.get(); !moveBoardForce && bm && !bm->listCrowBlock.empty()) {
    engine::Routine crows = DoMoveCrow();
    co_await std::move(crows);
  }
  // Comes last, once the motion and the crows have changed the board. The early return above skips
  // it.
  SetBestMovesNull();
}

engine::Routine GameMain::ShowTextEffect(SpawnStringEffectType effectTextType) {
  float shown = showTextEffectBaseDelayTime;
  BoardManager* bm = BoardManager::main.get();
  // Without a board there is neither sound nor text, and the caller's wait ends at once.
  if (!bm || !bm->slotGroup) co_return;
  SoundSFX::Play(SFXIndex::SlidePopupShow);
  // Takes the base display time, read before the sweet party branch below shortens shown to 1.2.
  SoundSFX::Play(SFXIndex::SlidePopupHide, false, shown);
  if (effectTextType == SpawnStringEffectType::TextEffectSweetParty) SoundSFX::Play(SFXIndex::SweetFestivalStart);
  if (effectTextType == SpawnStringEffectType::TextEffectShuffle) SoundSFX::Play(SFXIndex::Shuffle);
  // Lives inside the routine, so it spans both waits below and is destroyed with the routine, even
  // when that is stopped early.
  BusyHold showing;
  showing.Raise(&GameMain::animate);
  engine::GameObject* text = SpawnStringEffect::GetSpawnEffectObject(effectTextType);
  if (text)
    if (engine::Camera* cam = engine::Camera::main()) {
      const engine::Vec3 c = cam->transform().position();
      text->transform().setPosition({c.x, c.y, 0});
    }
  co_await engine::nextFrame();
  if (effectTextType == SpawnStringEffectType::TextEffectSweetParty) {
    ContentAssistant* content = ContentAssistant::main.get();
    bm = BoardManager::main.get();
    if (engine::GameObject* finale = content ? content->GetItem("Eff_Finale") : nullptr) {
      const float y = bm && bm->slotGroup ? bm->slotGroup->transform().position().y : 0;
      // Four slot offsets below the slot group: with the group at y 1 and an offset of 0.5, the
      // finale stands at y -1.
      finale->transform().setPosition({0, y - 4 * BoardManager::slotoffset, 800});
      engine::destroy(finale, 2.2f);
    }
    shown = 1.2f;
  }
  if (text) BoardPools::Despawn(BoardPools::kGameEffect, text, 0.9f);
  co_await engine::seconds(shown);
}

}  // namespace game
