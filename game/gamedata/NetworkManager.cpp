/*
 * Sets up the server addresses and takes pushed commands, packing them when online and ending the
 * connecting state when offline.
 */
#include "game/gamedata/NetworkManager.h"

#include "game/foundation/IRVManager.h"
#include "game/gamedata/ServerSettings.h"
#include "game/gamedata/WebCommandBase.h"

namespace game {

NetworkManager::NetworkManager() {
  const std::string base = ServerSettings::Load().GameServerURL;
  // Both entries hold the same address, so ConnectURL does not change the result.
  strURLLists = {base, base};
  MapToolURL = base;
}

void NetworkManager::awake() {
  MonoSingleton::awake();
  // Reads the list filled by the constructor, so that must run first.
  URL = strURLLists[static_cast<size_t>(ConnectURL)];
  // Nothing is sent, so there is no "Expect: 100-continue" wait to switch off.
}

void NetworkManager::PushWebCommand(const std::shared_ptr<WebCommandBase>& command) {
  if (IRVManager::CurrentNetStatus() != IRVManager::NetStatus::Offline) {
    if (command) command->Pack();
    return;
  }
  // Offline, this undoes the flag that StartNetwork or the sender raised just before.
  IsConnecting = false;
  stopAllRoutines();
}

void NetworkManager::StartNetwork(const std::shared_ptr<WebCommandBase>& command) {
  IsConnecting = true;
  PushWebCommand(command);
}

void NetworkManager::StopNetwork(const std::string& /*message*/, const std::shared_ptr<WebCommandBase>& /*command*/,
                                 bool /*flag*/) {
  IsConnecting = false;
  stopAllRoutines();
}

}  // namespace game
