// Composite text formats and the number, time and version helpers behind them. The first line is the
// pattern; every further line is one argument: a whole number when it reads as a 64-bit one, else a
// double when it reads as one ("1e300", "inf", "nan"), else a text.
#include <cerrno>
#include <cstdlib>

#include "FuzzEngine.h"
#include "FuzzHarness.h"
#include "game/foundation/ConfigJson.h"
#include "game/foundation/StringFormat.h"
#include "game/foundation/Utils.h"

namespace {
game::StringFormat::Arg argOf(const std::string& line) {
  if (line.empty()) return line;
  char* end = nullptr;
  errno = 0;
  long long n = std::strtoll(line.c_str(), &end, 10);
  if (errno == 0 && *end == '\0') return static_cast<int64_t>(n);
  double d = std::strtod(line.c_str(), &end);
  if (*end == '\0') return d;
  return line;
}
}  // namespace

SWEETMATCH_FUZZ_HARNESS(string_format) {
  engine::Log::setLevel(engine::LogLevel::Off);
  std::vector<std::string> lines = fuzz::pieces(input, "\n");
  std::vector<game::StringFormat::Arg> args;
  for (size_t i = 1; i < lines.size() && i < 16; ++i) args.push_back(argOf(lines[i]));
  (void)game::StringFormat::FormatList(lines[0], args);

  for (const auto& a : args) {
    if (auto* n = std::get_if<int64_t>(&a)) {
      (void)game::Utils::GetCurrencyNumberString(*n);
      (void)game::Utils::GetTimeFormat(*n);
    } else if (auto* d = std::get_if<double>(&a)) {
      (void)game::Utils::GetCurrencyNumberString(*d);
    }
  }
  game::ConfigJson config;
  config.AppVersion = lines[0];
  config.DeriveFromVersion();
  if (lines.size() > 1) (void)game::Utils::IsEqualOrHighlIOSVersion(lines[0], lines[1]);
}
