/*
 * Wraps reply callbacks as command handlers and passes finished commands to the network manager.
 */
#pragma once
#include <functional>
#include <memory>

#include "game/gamedata/NetworkManager.h"
#include "game/gamedata/WebCommand.h"

namespace game {

// What every game-server sender does once its command is made.
class NetRequestSender {
 public:
  template <class T>
  static typename WebCommand<T>::NetReqCompleteHandler Forward(std::function<void(const T*)> callback) {
    // Wrapping an empty callback would give a handler that looks set but throws when called.
    if (!callback) return {};
    return [callback = std::move(callback)](const T* reply) { callback(reply); };
  }

  template <class T>
  static std::shared_ptr<WebCommand<T>> Push(std::shared_ptr<WebCommand<T>> command) {
    NetworkManager* network = NetworkManager::Instance();
    // Set before the push, because an offline push clears it again.
    network->IsConnecting = true;
    network->PushWebCommand(command);
    return command;
  }
};

}  // namespace game
