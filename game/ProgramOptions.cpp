#include "game/ProgramOptions.h"

#include <charconv>

namespace game {

namespace {
template <class T>
bool number(const std::string& text, T& out) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc{} && p == text.data() + text.size();
}
}  // namespace

const char* ProgramOptions::usage() {
  return "usage: sweetmatch [--headless] [--frames N] [--seed S] [--data-dir DIR] [--assets DIR]\n"
         "                  [--log-level debug|info|warning|error|exception|off] [--scene NAME]\n"
         "                  [--screenshot FILE] [--level N [--level-file FILE]]\n";
}

std::optional<ProgramOptions> ProgramOptions::parse(const std::vector<std::string>& args, std::string& error) {
  ProgramOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      // An empty value would quietly mean the default (no screenshot, the usual data folder).
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = o.headlessForced = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      if (!number(v, o.frames)) {
        error = "--frames needs a whole number, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      uint32_t s = 0;
      if (!number(v, s)) {
        error = "--seed needs a whole number, not '" + v + "'";
        return std::nullopt;
      }
      o.seed = s;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--assets") {
      if (!value(o.assetsDir)) return std::nullopt;
    } else if (a == "--log-level") {
      if (!value(o.logLevel)) return std::nullopt;
    } else if (a == "--scene") {
      if (!value(o.scene)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (a == "--level") {
      if (!value(v)) return std::nullopt;
      if (!number(v, o.level) || o.level <= 0) {
        error = "--level needs a level number of 1 or more, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--level-file") {
      if (!value(o.levelFile)) return std::nullopt;
    } else {
      error = "unknown argument '" + a + "'";
      return std::nullopt;
    }
  }
  if (o.level > 0 && !o.scene.empty()) {
    error = "--level opens its own scene, so it cannot go with --scene";
    return std::nullopt;
  }
  if (!o.levelFile.empty() && o.level == 0) {
    error = "--level-file needs --level N to say which of its levels to play";
    return std::nullopt;
  }
  return o;
}

}  // namespace game
