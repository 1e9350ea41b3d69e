#pragma once
#include <array>
#include <string>

namespace game {

// Server addresses and keys of the data layer, read from the settings text "Config/ServerSettings".
// Missing entries stay empty; the shipped text leaves the Triple-DES pass phrase empty.
class ServerSettings {
 public:
  std::string GameServerURL;
  std::array<std::string, 2> ContentServerURLs;  // per NetworkManager::URLList
  std::string FaqCsUrl;
  std::string ServerProtocolKey;

  static ServerSettings Load();
};

}  // namespace game
