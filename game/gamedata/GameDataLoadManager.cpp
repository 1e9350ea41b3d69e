/*
 * Brings the server's game tables up to date and moves the player from the title to the lobby.
 * StartLoadData asks for the table versions, the reply decides which tables to request, and their
 * arrival updates the level limit and the player's progress. A routine then waits for the lobby
 * scene, refreshes it and may announce new levels. MoveToLobbyScene is a separate entry that also
 * reports logins and sessions.
 */
#include "game/gamedata/GameDataLoadManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/bridges/AppEventCommonParameters.h"
#include "game/bridges/AppEventManager.h"
#include "game/foundation/DateTime.h"
#include "game/foundation/GlobalSetting.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/SceneControlManager.h"
#include "game/gamedata/LocalDataManager.h"
#include "game/gamedata/NetRequestLoadGameTable.h"
#include "game/gamedata/ResPacketCheckTableVersion.h"
#include "game/gamedata/ResPacketLoadGameTable.h"
#include "game/gamedata/ServerDataTable.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby/PlayerDataManager.h"
#include "game/lobby/UIManager.h"

namespace game {

namespace {
engine::PreferenceStore* prefs() { return engine::PreferenceStore::currentOrNull(); }

// Whole minutes from a stored date text to now; nullopt when the text is not a date.
std::optional<int64_t> minutesSince(const std::string& stored) {
  auto then = DateTime::Parse(stored);
  if (!then) return std::nullopt;
  // Floor rather than truncation: a date 30 seconds ahead gives -1, not 0, so it still counts as
  // lying in the future.
  return static_cast<int64_t>(std::floor(DateTime::Now().SecondsSince(*then) / 60.0));
}
}  // namespace

void GameDataLoadManager::MoveToLobbyScene() {
  if (auto* p = prefs()) {
    int64_t last = p->getLong(kLastLoginTime, 0);
    // A stored time of 0 means no earlier login, so no daily event is sent. The new time is
    // written only after this comparison.
    if (last > 0 && AppEventCommonParameters::IsDifferentDay(DateTime::FromUnixSeconds(static_cast<double>(last))))
      AppEventManager::Instance()->SendAppEventDailyPlayerStatus();
    p->setLong(kLastLoginTime, DateTime::UtcNow().UnixSeconds());
  }
  UIManager::Instance()->HideLoading();
  auto* scenes = SceneControlManager::Instance();
  // Must come before the session start is overwritten below, since the report may read the stored
  // one.
  if (scenes->CurrentSceneType == SceneType::Title) ReportSessionStart();
  PlayerDataManager::SetSessionStartDateTimeString();
  scenes->LoadScene(SceneType::Lobby, SceneChangeEffect::Color, engine::Color::clear());
}

void GameDataLoadManager::ReportSessionStart() {
  auto* events = AppEventManager::Instance();
  const int sessionMinutes = ServerDataTable::Instance()->SessionTimeMinute;
  // A stored time decides whether this start counts as a new session, and how long the player was away.
  auto judge = [&](const std::string& stored) {
    auto minutes = minutesSince(stored);
    if (!minutes) return;  // an unreadable date counts as absent
    // With a session time of 30 minutes, 29 minutes sends nothing, 45 sends 0 hours and 125 sends
    // 2. A stored time later than now sends -101.
    if (*minutes < 0)
      events->SendAppEventPlayerSessionStart(-101, 1);
    else if (*minutes >= sessionMinutes)
      events->SendAppEventPlayerSessionStart(static_cast<int>(*minutes / 60), 1);
  };
  auto* player = PlayerDataManager::Instance();
  std::string end = PlayerDataManager::GetSessionEndDateTimeString();
  std::string start = PlayerDataManager::GetSessionStartDateTimeString();
  if (player->IsFirstAppInstall)
    events->SendAppEventPlayerSessionStart(-1, 2);
  else if (!end.empty())
    judge(end);
  else if (!start.empty())
    judge(start);
  else
    events->SendAppEventPlayerSessionStart(-100, 1);
  events->SendAppEventPlayerADSource();
}

void GameDataLoadManager::StartLoadData() {
  // The reply may arrive after this object is gone, so the callback checks the reference first.
  engine::Ref<GameDataLoadManager> self(this);
  NetRequestLoadGameTable::RequestCheckTableVersion([self](const ResPacketCheckTableVersion* reply) {
    if (self) self->WaitNetworkCheckTableVersion(reply);
  });
}

// The caller must have checked that the reply holds a version list. A table is skipped only if the
// local version is at least as new and its file exists. The result has one pair of quotes around
// the whole list, as in "a,b" for tables a and b, and is empty when all are current.
std::string GameDataLoadManager::TablesToDownload(const ResPacketCheckTableVersion& reply) const {
  auto local = LocalDataManager::GetTableVersion().value_or(ResPacketCheckTableVersion{});
  std::string list;
  for (const auto& entry : *reply.m_DATA_VERSION) {
    bool current = false;
    if (!allTableReload && local.m_DATA_VERSION) {
      for (const auto& mine : *local.m_DATA_VERSION)
        if (mine.table_name == entry.table_name && mine.table_version >= entry.table_version &&
            LocalDataManager::ExistLocalTableFile(entry.table_name))
          current = true;
    }
    if (current) continue;
    if (!list.empty()) list += ",";
    list += entry.table_name;
  }
  return list.empty() ? "" : "\"" + list + "\"";
}

void GameDataLoadManager::WaitNetworkCheckTableVersion(const ResPacketCheckTableVersion* reply) {
  ServerDataTable::Instance()->InitTable();
  if (auto* p = prefs()) p->setInt(kLastVer, GlobalSetting::ConfigData.AppVersionNumber);
  if (!reply || !reply->m_DATA_VERSION) return;
  std::string tables = TablesToDownload(*reply);
  // With nothing to download the sequence ends here, and the lobby routine is not started.
  if (tables.empty()) return;
  ResPacketCheckTableVersion record = *reply;
  LocalDataManager::SaveTableVersion(record);
  engine::Ref<GameDataLoadManager> self(this);
  NetRequestLoadGameTable::Request(
      [self](const ResPacketLoadGameTable* table) {
        if (self) self->WaitNetworkLoadSpecCommonTable(table);
      },
      tables);
}

void GameDataLoadManager::WaitNetworkLoadSpecCommonTable(const ResPacketLoadGameTable* reply) {
  // Read before the tables are replaced, so that a raised limit can be noticed below.
  const int oldLimit = ServerDataTable::MAX_LEVEL;
  auto* tables = ServerDataTable::Instance();
  // A missing reply passes null, and the local files are still loaded next.
  tables->SetTable(reply ? std::make_shared<ResPacketLoadGameTable>(*reply) : nullptr);
  tables->LoadTableFromLocalFile();
  auto* player = PlayerDataManager::Instance();
  player->FitCurrentLevelToTable();
  // A player who had finished every level moves on to the first new one: cleared at 500 with a
  // limit now of 520, they continue at 501.
  if (player->AllLevelCleared && player->CurrentLevelNo < ServerDataTable::MAX_LEVEL) {
    player->AllLevelCleared = false;
    player->CurrentLevelNo += 1;
    player->SaveCurrentLevel();
    waitOpenPopupNewLevel = true;
  } else if (ServerDataTable::MAX_LEVEL > oldLimit && player->CurrentLevelNo >= oldLimit - 20) {
    waitOpenPopupNewLevel = true;
  }
  startRoutine(waitLobbyScene());
}

engine::Routine GameDataLoadManager::waitLobbyScene() {
  while (SceneControlManager::Instance()->CurrentSceneType != SceneType::Lobby) co_await engine::nextFrame();
  // Gives the lobby one more frame after the scene type changes before its manager is used.
  co_await engine::nextFrame();
  LobbyManager::Instance()->OnEventRecvLevelData();
  if (!waitOpenPopupNewLevel) co_return;
  // Cleared before the popup opens, so one update is announced once.
  waitOpenPopupNewLevel = false;
  engine::Ref<GameDataLoadManager> self(this);
  auto close = [self] {
    if (self) self->OnEventCloseNewLevelPopup();
  };
  PopupManager::Instance()->OpenCommonPopup(PopupType::PopupCommonInfo, "Enjoy", "New Level Updated.", close, close);
}

void GameDataLoadManager::OnEventCloseNewLevelPopup() {
  // A lobby already built with enough levels needs no reload; otherwise the scene is removed and
  // loaded again to pick up the new limit.
  if (LobbyLoadedLevelBallCount >= ServerDataTable::MAX_LEVEL) return;
  PopupManager::Instance()->CloseAllPopup(false);
  auto* scenes = SceneControlManager::Instance();
  scenes->RemoveCurrentScene();
  scenes->LoadScene(SceneType::Lobby, SceneChangeEffect::None, engine::Color::clear());
}

}  // namespace game
