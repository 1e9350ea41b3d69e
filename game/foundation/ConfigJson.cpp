#include "game/foundation/ConfigJson.h"

#include <charconv>
#include <vector>

namespace game {

namespace {
int part(const std::string& text) {
  int v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  return ec == std::errc{} && p == text.data() + text.size() ? v : 0;
}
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
  int major = part(parts[0]);
  int minor = parts.size() > 1 ? part(parts[1]) : 0;
  int patch = parts.size() > 2 ? part(parts[2]) : 0;
  AppVersionNumber = major * 100000 + minor * 100 + patch;
  AppContentVersion = std::to_string(major) + "." + std::to_string(minor);
  AppVersionCode = major * 100000;
}

}  // namespace game
