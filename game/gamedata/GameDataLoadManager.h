#pragma once
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "game/foundation/MonoSingleton.h"

namespace game {

class ResPacketCheckTableVersion;
class ResPacketLoadGameTable;

// The start-up hand-over: moves the player to the lobby, keeps the session bookkeeping and asks
// the game server which tables changed (the request layer packs and sends nothing, so in this
// system the reply handlers run only when a caller hands them a reply).
class GameDataLoadManager : public MonoSingleton<GameDataLoadManager> {
 public:
  const char* typeName() const override { return "GameDataLoadManager"; }

  bool waitOpenPopupNewLevel = false;
  int LobbyLoadedLevelBallCount = 0;
  bool allTableReload = false;

  // Unix seconds of the last lobby entry. The cash client keeps a date text of its own under
  // "LastLoginTime"; one key for both made each read the other's value as its default.
  static constexpr const char* kLastLoginTime = "LastLoginTimestamp";
  static constexpr const char* kLastVer = "LastVer";

  void MoveToLobbyScene();
  void StartLoadData();
  void WaitNetworkCheckTableVersion(const ResPacketCheckTableVersion* reply);
  void WaitNetworkLoadSpecCommonTable(const ResPacketLoadGameTable* reply);
  void OnEventCloseNewLevelPopup();

  // The tables of a version reply that must be downloaded, as the quoted list the download sends;
  // "" when none.
  std::string TablesToDownload(const ResPacketCheckTableVersion& reply) const;

 private:
  void ReportSessionStart();
  engine::Routine waitLobbyScene();
};

}  // namespace game
