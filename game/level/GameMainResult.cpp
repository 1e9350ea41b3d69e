// A level's end: the win with its festival and clear popup, the loss with its continue offer, the
// quit and the retry, the player's streak counters and the way back to the lobby or the editor.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/store/EncryptedStore.h"
#include "engine/store/PreferenceStore.h"
#include "game/board/BoardManager.h"
#include "game/bridges/AppEventManager.h"
#include "game/bridges/AppEventTempBox.h"
#include "game/bridges/FacebookManager.h"
#include "game/bridges/OrvanAdManager.h"
#include "game/cash/activities/LevelRedData.h"
#include "game/cash/services/RedPacketData.h"
#include "game/cash/services/ViewContoller.h"
#include "game/editor/MapToolManager.h"
#include "game/foundation/LocalDataString.h"
#include "game/foundation/LocalizeUtil.h"
#include "game/foundation/PopupCommon.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/SceneControlManager.h"
#include "game/foundation/SoundSFX.h"
#include "game/gamedata/MapData.h"
#include "game/gamedata/NetRequestLevelClearRateLog.h"
#include "game/gamedata/ServerDataTable.h"
#include "game/level/CPanelGameUI.h"
#include "game/level/GameMain.h"
#include "game/level/PopupGameStart.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby/PlayerDataManager.h"
#include "game/lobby/StoreSettings.h"
#include "game/lobby/UIManager.h"

namespace game {

namespace {

// Reads as 0 until the rating request has been made once, then stays at 1.
constexpr const char* kRatingKey = "Rating";
// Stored copy of countFailStreak in the event box: raised on a loss on any level and zeroed on a
// win, unlike the frontier streak below.
constexpr const char* kCountFailStreakKey = "CountFailStreak";
// The rating request is made after a win above this level.
constexpr int kRatingFromLevel = 30;

int LevelId() { return MapData::main ? MapData::main->gid : 0; }

engine::PreferenceStore* Plain() { return engine::PreferenceStore::currentOrNull(); }

// Saves at once, so the value does not wait for a later save. Without a store the value is dropped
// silently.
void SetPlainInt(const std::string& key, int value) {
  if (auto* prefs = Plain()) {
    prefs->setInt(key, value);
    prefs->save();
  }
}

// False when the player data or the map is missing, and on a replay of an older level, so replays
// leave the frontier streak alone.
bool IsCurrentLevel() {
  PlayerDataManager* player = PlayerDataManager::InstanceOrNull();
  return player && MapData::main && MapData::main->gid == player->CurrentLevelNo;
}

// The fail streak of the frontier level, kept in the player's progress and in the encrypted store.
void SetLevelStreak(int value) {
  // Not checked for null: both callers ask IsCurrentLevel first, which has already found the
  // player data.
  PlayerDataManager* player = PlayerDataManager::Instance();
  player->lastLevelStreakFailCount = value;
  if (auto* secure = engine::EncryptedStore::currentOrNull()) {
    secure->setInt(PlayerDataManager::KEY_STREAK_FAIL, value);
    secure->save();
  }
}

void LoadScene(SceneType type) {
  if (SceneControlManager* scenes = SceneControlManager::InstanceOrNull()) scenes->LoadScene(type);
}

void ShowInterstitialByChance() {
  if (OrvanAdManager* ads = OrvanAdManager::instance.get()) ads->ShowInterstitialAdProb();
}

void CloseAllPopups() {
  if (PopupManager* popups = PopupManager::InstanceOrNull()) popups->CloseAllPopup(false);
}

void CancelBoosters() {
  if (UIManager* ui = UIManager::InstanceOrNull()) ui->CancelBooster();
}

void RemoveBoard() {
  if (BoardManager* bm = BoardManager::main.get()) bm->RemoveBoard();
}

void StopMusic() {
  if (auto* audio = engine::AudioManager::currentOrNull()) audio->stopMusic();
}

void SendTimeSpent() { AppEventManager::Instance()->SendAppEventTimeSpent(SceneType::Game, LevelId()); }

}  // namespace

// Test play is told only by the scene the game was entered from, so the result paths can ask again
// at any step without a flag of their own.
bool GameMain::IsTestPlay() {
  SceneControlManager* scenes = SceneControlManager::InstanceOrNull();
  return scenes && scenes->OldSceneType == SceneType::MapTool;
}

std::string GameMain::RatingURL() { return StoreSettings::Load().RatingURL; }

// ---- win ----

void GameMain::ResultGameWin() {
  // Comes before everything else, so a test play leaves no clear log, streak or festival behind.
  if (IsTestPlay()) {
    BackToMapTool();
    return;
  }
  // The first result wins. The flag stays set until DoGameContinue clears it, so a second call
  // from either result method does nothing.
  if (isGameResult) return;
  NetRequestLevelClearRateLog::RequestLevelClear(LevelId());
  CancelBoosters();
  StopMusic();
  isPlaying = false;
  isGameResult = true;
  failReason = GameFailResultReason::Clear;
  if (CPanelGameUI* display = CPanelGameUI::Instance()) display->HideUITween();
  engine::Log::info("level " + std::to_string(LevelId()) + " won: score " + std::to_string(score) + ", " +
                    std::to_string(moveCount) + " moves left");
  // Only starts the routine. The festival calls PopupOpenWin when it ends, and the win is reported
  // and stored there with the final score.
  DoStartSweetFestival();
  if (IsCurrentLevel()) SetLevelStreak(0);
}

void GameMain::PopupOpenWin() {
  const int gid = LevelId();
  // A win is worth at least one star: a StarPoint of 0 is reported and stored as 1.
  const int stars = std::max(1, StarPoint);
  AppEventTempBox& box = AppEventManager::m_TempBox;
  if (!IsTestPlay()) {
    box.didClearLastPlayedLevel = 1;
    box.sessionGameClearCount += 1;
    AppEventManager* events = AppEventManager::Instance();
    // The festival spends moveCount, so the moves left at the win come from remainMoveCount, which
    // it saved beforehand. A win with 5 moves left reports 5.
    events->SendAppEventLevelClear(gid, stars, score, remainMoveCount);
    events->SendAppEventLevelClearScore(gid, stars, score, remainMoveCount);
    events->SendAppEventCreateSpecialBlock(gid, true);
    events->SendAppEventMISCUnMatchedMove(GameFailResultReason::Clear, gid);
    events->SendAppEventShuffleOccurred(gid, true, shuffleOccurredCount);
    box.countFailStreak = 0;
    SetPlainInt(kCountFailStreakKey, 0);
    SetPlainInt(LocalDataString::GetString(StringIndex::IsDecreasingLife), 0);
  }
  // Asked before UpdateLevelScore below, so the level is compared with the progress as it stood
  // before this win was recorded.
  if (IsCurrentLevel()) {
    RedPacketData::SendPlayerEvent(static_cast<int>(RedPacketData::TargetType::FINISH_COUNT),
                                   static_cast<int>(RedPacketData::FinshCountID::REACH_LEVEL), 0, 1);
    LevelRedData* red = LevelRedData::Instance.get();
    // An id of -1 means there is no prize to show, and the view is not created.
    if (red && red->GetLevelRedprizeId(0) != -1)
      if (ViewContoller* views = ViewContoller::instance()) views->CreateView(ENUM_VIEWS::LevelRedpack);
  }
  if (IsTestPlay()) return;
  // A board played without the player's store (a bare board test) has no progress to keep.
  if (PlayerDataManager* player = PlayerDataManager::InstanceOrNull()) player->UpdateLevelScore(gid, score, stars);
  DoGameResultProcess(true, GameFailResultReason::Clear);
}

// The common end of win and loss. The reason is not used here; only isSuccess picks the branch.
void GameMain::DoGameResultProcess(bool isSuccess, GameFailResultReason /*reason*/) {
  outOfGame = true;
  if (IsTestPlay()) return;
  if (isSuccess)
    OpenClearPopup();
  else
    ProcessGameLose();
}

void GameMain::OpenClearPopup() {
  AppEventManager::m_TempBox.adAccessedBy = AppEventManager::AdAccessedBy::GameStart_Automatic_Popup;
  PopupGameStart::accessedBy = AppEventManager::AdAccessedBy::GameStart_Automatic_Popup;
  PopupManager* popups = PopupManager::InstanceOrNull();
  if (!popups) return;
  // The callbacks run long after this method has returned, so they hold a Ref and test it instead
  // of using a bare this.
  auto self = engine::Ref<GameMain>(this);
  Popup* popup = popups->Open(
      PopupType::PopupGameStart, true,
      [self] {
        if (self) self->OnEventWinPopupClose();
      },
      [self] {
        if (self) self->OnEventWinPopupNext();
      });
  // The cast gives null both when no popup was opened and when it is of another type, so one test
  // covers both and the player is not left on a finished level.
  auto* clear = dynamic_cast<PopupGameStart*>(popup);
  if (!clear) {
    engine::Log::error("level: the clear popup cannot be opened; back to the lobby");
    GotoGameToLobby(true);
    return;
  }
  FacebookManager* social = FacebookManager::InstanceOrNull();
  clear->SetPopupLevelSuccess(score, LevelId(), MapData::GetGoalTarget(LevelId()),
                              std::max(1, StarPoint), social && social->IsLogin,
                              PopupGameStart::PoupGameStartType::GameResult);
}

// May run twice for one win. The first pass can stop at the rating request, whose buttons call
// this method again; the second finds the key set and goes on to the next level. Level 31 with the
// key at 0 asks, level 30 does not.
void GameMain::OnEventWinPopupNext() {
  engine::Log::info("GameMain.OnEventWinPopupNext");
  const int gid = LevelId();
  engine::PreferenceStore* prefs = Plain();
  if (gid > kRatingFromLevel && prefs && prefs->getInt(kRatingKey, 0) == 0) {
    // Must be stored before the popup opens: the callbacks re-enter this method and would
    // otherwise be asked the same question again.
    SetPlainInt(kRatingKey, 1);
    if (PopupManager* popups = PopupManager::InstanceOrNull()) {
      auto self = engine::Ref<GameMain>(this);
      auto again = [self] {
        if (self) self->OnEventWinPopupNext();
      };
      auto rate = [self] {
        // The game moves on first and the store page opens afterwards, so the next level is
        // already being loaded when the player returns.
        if (self) self->OnEventWinPopupNext();
        const std::string url = RatingURL();
        if (!url.empty()) engine::Application::openURL(url);
      };
      // If the popup cannot be opened, the code falls through and the next level starts without
      // the request.
      if (popups->OpenCommonPopup(PopupType::PopupCommonYesNo, LocalizeUtil::GetText("Rating"),
                                  LocalizeUtil::GetText("RatingMessage"), again, rate, again))
        return;
    }
  }
  endSound.stop();
  StopMusic();
  CloseAllPopups();
  // Routines stop before the board is removed, so that none of them resumes on a board that is
  // gone.
  stopAllRoutines();
  RemoveBoard();
  // Must come before MapData::main is replaced below, because the event takes its level from there
  // and would otherwise name the next one.
  SendTimeSpent();
  if (IsTestPlay()) {
    BackToMapTool();
  } else if (gid == ServerDataTable::MAX_LEVEL) {
    // After the last level there is nothing to load next, so the player returns to the lobby as a
    // winner.
    LobbyManager::afterFailed = false;
    LoadScene(SceneType::Lobby);
  } else {
    PlayerDataManager* player = PlayerDataManager::Instance();
    if (SceneControlManager* scenes = SceneControlManager::InstanceOrNull()) scenes->RemoveCurrentScene();
    player->lastPlayedLevel = player->CurrentLevelNo;
    // The next level is the player's frontier, not gid plus one: after a replay of level 12 with
    // CurrentLevelNo at 40, level 40 is loaded.
    MapData::main = std::make_shared<MapData>(player->CurrentLevelNo);
    CompleteGameStart();
    LoadScene(SceneType::Game);
  }
  ShowInterstitialByChance();
  AppEventManager::Instance()->SendAppEventShowIntetstitialAD(AppEventManager::AdAccessedBy::Level_Clear_Click_Next_Button);
}

void GameMain::OnEventWinPopupClose() {
  RemoveBoard();
  if (IsTestPlay())
    BackToMapTool();
  else
    GotoGameToLobby(true);
}

void GameMain::OnEventBonusLevelClearPopupOK() { GotoGameToLobby(true); }

void GameMain::GotoGameToLobby(bool isWin) {
  // Set before the scene is loaded, so the lobby can already read how the level ended.
  LobbyManager::afterFailed = !isWin;
  LoadScene(SceneType::Lobby);
  SendTimeSpent();
}

// ---- loss and continue ----

void GameMain::ResultGameLose(GameFailResultReason reason) {
  if (IsTestPlay()) {
    BackToMapTool();
    return;
  }
  if (isGameResult) return;
  CancelBoosters();
  SoundSFX::Play(SFXIndex::GameFailPopup);
  isPlaying = false;
  isGameResult = true;
  engine::Log::info("level " + std::to_string(LevelId()) + " lost (reason " + std::to_string(static_cast<int>(reason)) +
                    "): score " + std::to_string(score));
  PopupFiveMoveMore(reason);
  // Counted with the loss itself, whatever the player answers to the offer: 2 becomes 3. A win on
  // the frontier level sets it back to 0.
  if (IsCurrentLevel()) SetLevelStreak(PlayerDataManager::Instance()->lastLevelStreakFailCount + 1);
}

void GameMain::PopupFiveMoveMore(GameFailResultReason reason) {
  // Kept in a field because PopupOpenLose takes no argument and may run much later, from the
  // popup's callback.
  failReason = reason;
  PopupManager* popups = PopupManager::InstanceOrNull();
  auto self = engine::Ref<GameMain>(this);
  Popup* offer = popups ? popups->Open(GetGameOverPoupupType(), true,
                                       [self] {
                                         if (self) self->PopupOpenLose();
                                       })
                        : nullptr;
  // Without the offer there is nothing to continue with: the level is lost at once.
  if (!offer) PopupOpenLose();
}

PopupType GameMain::GetGameOverPoupupType() const {
  int left = 0;
  // Negative counts are cut to 0 so that an overfilled goal cannot hide an open one: 3, -2 and 0
  // give 3 left, not 1. Two or more left in collect mode choose the popup with the collect info.
  for (int c : countOfEachTargetCount) left += std::max(0, c);
  return isCollectMode && left >= 2 ? PopupType::PopupGameOverCollectInfo : PopupType::PopupGameOver;
}

// Takes back the flags set by ResultGameLose, so the level can be won or lost again. It has to run
// before AddExtraMoves, which does nothing while isPlaying is false.
void GameMain::DoGameContinue() {
  PlayGameBGM();
  waitContinue = false;
  isPlaying = true;
  isGameResult = false;
}

void GameMain::AddExtraMoves() {
  if (!isPlaying) return;
  IncreaseMoveCount(5);
  waitContinue = false;
}

void GameMain::Continue() { AddExtraMoves(); }

// Reached when the offer is closed, or at once when it could not be opened. The events go out
// before the lobby is loaded.
void GameMain::PopupOpenLose() {
  if (UIManager* ui = UIManager::InstanceOrNull()) ui->HideCoinCurrentMenuLayer();
  AppEventGameFail();
  DoGameResultProcess(false, failReason);
}

void GameMain::AppEventGameFail() {
  AppEventTempBox& box = AppEventManager::m_TempBox;
  PlayerDataManager* player = PlayerDataManager::InstanceOrNull();
  if (player && player->IsFirstSession && box.firstSessionFailCheck) {
    // Cleared before the event is sent, so later losses do not send it again while the flag stays
    // false.
    box.firstSessionFailCheck = false;
    AppEventManager::AppsFlyerAppEvent("1st_session_level_failed", {});
  }
  box.countFailStreak += 1;
  SetPlainInt(kCountFailStreakKey, box.countFailStreak);
  box.sessionGameFailCount += 1;
  box.didClearLastPlayedLevel = 0;
  box.didPlayerQuit = 0;
  SendFailEvents(GameFailResultReason::Other);
  if (!box.IsFirstLevelFail) AppEventManager::Instance()->SendAppEventFirstTimeLevelFailed(LevelId());
}

// Shared by a loss and a quit. The reason goes only into the unmatched move event; the others read
// the level's current state.
void GameMain::SendFailEvents(GameFailResultReason reason) {
  const int gid = LevelId();
  AppEventManager* events = AppEventManager::Instance();
  events->SendAppEventLevelFail(gid, StarPoint, score, moveCount,
                                std::vector<int>(countOfEachTargetCount.begin(), countOfEachTargetCount.end()));
  events->SendAppEventMISCUnMatchedMove(reason, gid);
  events->SendAppEventCreateSpecialBlock(gid, false);
  events->SendAppEventShuffleOccurred(gid, false, shuffleOccurredCount);
}

void GameMain::ProcessGameLose() { OpenFailPopup(); }

// Opens no popup of its own: the loss is handed to the lobby through afterFailed.
void GameMain::OpenFailPopup() {
  if (IsTestPlay()) {
    BackToMapTool();
    return;
  }
  LobbyManager::afterFailed = true;
  LoadScene(SceneType::Lobby);
  ShowInterstitialByChance();
}

void GameMain::OnEventLosePopupClose() {
  RemoveBoard();
  if (IsTestPlay())
    BackToMapTool();
  else
    GotoGameToLobby(false);
}

// ---- quit and retry ----

void GameMain::OnPressButtonExit() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  PopupManager* popups = PopupManager::InstanceOrNull();
  if (!popups) return;
  auto self = engine::Ref<GameMain>(this);
  // The first callback is left empty, so closing the popup changes nothing and the level goes on;
  // only the second one quits.
  popups->Open(PopupType::PopupGameQuit, true, {}, [self] {
    if (self) self->OnEventExitYes();
  });
}

void GameMain::OnEventExitYes() {
  if (BoardManager* bm = BoardManager::main.get()) bm->RemoveTutorialOutlineEffect();
  // The event box tells the endings apart by this value: -1 for leaving, 1 for a retry, and 0 for
  // an ordinary loss.
  AppEventManager::m_TempBox.didPlayerQuit = -1;
  ProcessGameQuit(false);
}

void GameMain::OnEventGameRetry() {
  engine::Log::info("OnEventGameRetry");
  ShowInterstitialByChance();
  AppEventManager::m_TempBox.didPlayerQuit = 1;
  ProcessGameQuit(true);
}

void GameMain::ProcessGameQuit(bool IsExitRetry) {
  engine::Log::info("ProcessGameQuit");
  ShowInterstitialByChance();
  CloseAllPopups();
  ForceQuitProgress(IsExitRetry);
}

// Closes the result flags first, so neither result method gets past its guard during the teardown.
// Then popups, routines and board go, in that order. A quit adds to sessionGameFailCount but,
// unlike AppEventGameFail, leaves countFailStreak as it is.
void GameMain::ForceQuitProgress(bool IsExitRetry) {
  isPlaying = false;
  isGameResult = true;
  failReason = GameFailResultReason::UserManualQuitButton;
  CloseAllPopups();
  stopAllRoutines();
  RemoveBoard();
  if (IsTestPlay()) {
    BackToMapTool();
    return;
  }
  CompleteGameStart();
  AppEventTempBox& box = AppEventManager::m_TempBox;
  box.didClearLastPlayedLevel = 0;
  box.sessionGameFailCount += 1;
  SendFailEvents(GameFailResultReason::UserManualQuitButton);
  if (!IsExitRetry) {
    GotoGameToLobby(false);
    return;
  }
  if (!IsGettingItem) AppEventManager::Instance()->SendAppEventLevelResetWithoutUsingMove(LevelId());
  CloseAllPopups();
  // MapData::main is not replaced here, unlike on the way to the next level, so the game scene
  // starts the same level again.
  if (SceneControlManager* scenes = SceneControlManager::InstanceOrNull()) scenes->RemoveCurrentScene();
  CompleteGameStart();
  LoadScene(SceneType::Game);
}

void GameMain::WaitNetworkGameExitRetry() { CompleteGameStart(); }

// Every test play ends here. The scene change is requested first, then the editor, if there is
// one, is told that the test is over.
void GameMain::BackToMapTool() {
  LoadScene(SceneType::MapTool);
  using vantorra::bz::maptool::MapToolManager;
  if (MapToolManager* editor = MapToolManager::InstanceOrNull()) editor->EndTestGamePlay();
}

}  // namespace game
