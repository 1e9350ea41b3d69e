#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace cash {

// The configuration a first run writes: loopback address, the embedded database beside the file,
// the game's app id and the task catalogue the client looks its tasks up in.
class DefaultConfig {
 public:
  static constexpr const char* kAppId = "com.qorvex.sweetmatch";
  static constexpr int kPort = 8750;

  static nlohmann::ordered_json make(const std::string& password, int port);
  static std::string urlPrefix(int port);
  static std::string serverListUrl(int port);
  static nlohmann::ordered_json tasks();
};

}  // namespace cash
