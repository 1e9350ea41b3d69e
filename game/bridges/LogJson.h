#pragma once
#include <string>

namespace game {

// One crash report, sent as JSON with these nine texts in this order.
struct LogJson {
  std::string AppName, AppVersion, CCID, Device, DeviceUniqueKey, ExceptionLog, OS, UID, UserName;

  // ASCII only: every character outside it becomes "?".
  std::string ToJson() const;
  static std::string ToAscii(const std::string& utf8);
};

}  // namespace game
