#pragma once
#include <array>
#include <memory>
#include <string>

#include "game/foundation/MonoSingleton.h"

namespace game {

class WebCommandBase;

// Hands game-server commands to the transport. There is no transport: a pushed command is packed and
// dropped, so no reply ever arrives. A transport goes behind PushWebCommand without changing callers.
class NetworkManager : public MonoSingleton<NetworkManager> {
 public:
  enum class URLList { Dev = 0, Release = 1 };

  std::array<std::string, 2> strURLLists;
  URLList ConnectURL = URLList::Release;
  std::string URL;
  std::string MapToolURL;
  std::string packetKey;
  bool IsCustomizeTimeOut = false;
  float CustomizeTimeOut = 30;
  std::shared_ptr<WebCommandBase> lastCmd;
  bool EncryptOn = false;
  bool IsConnecting = false;  // a request is under way

  NetworkManager();
  const char* typeName() const override { return "NetworkManager"; }

  std::string GetPacketKey() const { return EncryptOn ? packetKey : std::string(); }
  void PushWebCommand(const std::shared_ptr<WebCommandBase>& command);
  void StartNetwork(const std::shared_ptr<WebCommandBase>& command);
  void StopNetwork(const std::string& message, const std::shared_ptr<WebCommandBase>& command, bool flag);
  void POST(const std::shared_ptr<WebCommandBase>& /*command*/) {}

 protected:
  void awake() override;
};

}  // namespace game
