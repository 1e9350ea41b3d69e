#include "game/foundation/ConfigJson.h"

#include <charconv>
#include <vector>

namespace game {

namespace {
// A part above its largest value would overflow the version number; like a part that is not a number
// (or is negative) it reads as 0.
int part(const std::string& text, int largest) {
  int v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  return ec == std::errc{} && p == text.data() + text.size() && v >= 0 && v <= largest ? v : 0;
}
// major * 100000 + minor * 100 + patch stays within int with these.
constexpr int kLargestMajor = 21000;
constexpr int kLargestMinorOrPatch = 99999;
}  // namespace

void ConfigJson::DeriveFromVersion() {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t dot = AppVersion.find('.', start);
    parts.push_back(AppVersion.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  int major = part(parts[0], kLargestMajor);
  int minor = parts.size() > 1 ? part(parts[1], kLargestMinorOrPatch) : 0;
  int patch = parts.size() > 2 ? part(parts[2], kLargestMinorOrPatch) : 0;
  AppVersionNumber = major * 100000 + minor * 100 + patch;
  AppContentVersion = std::to_string(major) + "." + std::to_string(minor);
  AppVersionCode = major * 100000;
}

}  // namespace game
