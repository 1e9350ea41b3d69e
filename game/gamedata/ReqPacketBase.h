#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace game {

// Head of every game-server request: who asks, from which store and version. Holds the social-network
// access token, so a packed request is never written to the log.
class ReqPacketBase {
 public:
  std::string device;
  std::string device_id;
  std::string userversion;
  std::string signed_key;
  std::string access_token;
  int order = 0;
  int zip = 0;

  ReqPacketBase();
  virtual ~ReqPacketBase() = default;
  ReqPacketBase(const ReqPacketBase&) = default;
  ReqPacketBase& operator=(const ReqPacketBase&) = default;

  // The head's keys first, then the record's own.
  nlohmann::ordered_json ToJson() const;

 protected:
  virtual void WriteFields(nlohmann::ordered_json& /*out*/) const {}
};

}  // namespace game
