#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "game/gamedata/ReqPacketBase.h"

namespace game {

// One game-server request: address, time-out, its process-wide number and the packed record.
class WebCommandBase {
 public:
  static inline int GenKey = 0;
  static inline std::mutex GenKeyLock;  // guards GenKey
  static constexpr float DefaultTimeout = 10;

  std::string AES128Key;
  int CommandKey = -1;
  std::map<std::string, std::string> dicFormTable;
  bool IgnoreNetworkOfflineCheck = false;
  bool IgnoreNetworkOrder = false;
  bool IsGameEndPacket = false;
  bool IsGameStartPacket = false;
  bool IsGameUseItemPacket = false;
  bool IsRetComressed = false;
  bool IsRetry = false;
  std::shared_ptr<ReqPacketBase> reqBase;
  bool requestBodyJson = false;
  std::string RequestString;  // empty until packed
  std::string ResponseByteData;
  std::string ResponseStringData;
  float TimeOut = DefaultTimeout;
  std::string URL;

  virtual ~WebCommandBase() = default;
  virtual void Pack() {}
  virtual void UnPack(bool /*compressed*/) {}
  virtual void Complete() {}

  // Numbers the command: the first command of a run gets 1.
  void MakeKey();
  void SetResponseStringData(const std::string& text);
  void SetResponseByteData(const std::string& bytes);

  // The text as UTF-16 code units, two bytes each, low byte first.
  static std::vector<uint8_t> GetBytes(const std::string& text);
};

}  // namespace game
