/*
 * Flattens the nine report texts into one JSON object, filtering each to ASCII first.
 */
#include "game/bridges/LogJson.h"

#include <nlohmann/json.hpp>

namespace game {

// A two-byte letter such as C3 A9 gives a single "?": C3 is counted as a lead byte, A9 is skipped.
// Stray continuation bytes vanish.
std::string LogJson::ToAscii(const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if ((c & 0xC0) != 0x80) {
      out += '?';  // the lead byte of one character; its continuation bytes add nothing
    }
  }
  return out;
}

std::string LogJson::ToJson() const {
  // The ordered variant keeps insertion order; the plain json type would sort the keys.
  nlohmann::ordered_json j;
  j["AppName"] = ToAscii(AppName);
  j["AppVersion"] = ToAscii(AppVersion);
  j["CCID"] = ToAscii(CCID);
  j["Device"] = ToAscii(Device);
  j["DeviceUniqueKey"] = ToAscii(DeviceUniqueKey);
  j["ExceptionLog"] = ToAscii(ExceptionLog);
  j["OS"] = ToAscii(OS);
  j["UID"] = ToAscii(UID);
  j["UserName"] = ToAscii(UserName);
  // dump() throws on invalid UTF-8, which the filtered texts can no longer contain.
  return j.dump();
}

}  // namespace game
