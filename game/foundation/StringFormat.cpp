#include "game/foundation/StringFormat.h"

#include <cmath>
#include <cstdio>

#include "game/foundation/Utils.h"

namespace game {

namespace {
std::string shortest(double v) {
  // Like the default number text: up to 15 significant digits, no trailing zeros.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

std::string fixed(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

std::string grouped(double v, int decimals) {
  double r = std::round(v * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
  std::string whole = Utils::GetCurrencyNumberString(static_cast<int64_t>(std::trunc(r)));
  if (r < 0 && whole[0] != '-') whole = "-" + whole;
  if (decimals <= 0) return whole;
  std::string f = fixed(std::fabs(r), decimals);
  return whole + f.substr(f.find('.'));
}
}  // namespace

std::string StringFormat::FormatOne(const Arg& arg, const std::string& spec) {
  if (auto* s = std::get_if<std::string>(&arg)) return *s;
  bool isInt = std::holds_alternative<int64_t>(arg);
  double v = isInt ? static_cast<double>(std::get<int64_t>(arg)) : std::get<double>(arg);
  if (spec.empty()) return isInt ? std::to_string(std::get<int64_t>(arg)) : shortest(v);
  char kind = spec[0];
  int digits = spec.size() > 1 ? std::atoi(spec.c_str() + 1) : -1;
  if (kind == 'F' || kind == 'f') return fixed(v, digits < 0 ? 2 : digits);
  if (kind == 'N' || kind == 'n') return grouped(v, digits < 0 ? 2 : digits);
  if (kind == 'D' || kind == 'd') {
    char buf[64];
    long long n = static_cast<long long>(isInt ? std::get<int64_t>(arg) : std::llround(v));
    std::snprintf(buf, sizeof buf, "%0*lld", digits < 0 ? 1 : digits, n);
    return buf;
  }
  if (spec == "#,0" || spec == "#,##0") return grouped(v, 0);
  if (spec.find_first_not_of('0') == std::string::npos) {
    // "000": at least that many digits.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%0*lld", static_cast<int>(spec.size()), static_cast<long long>(std::llround(v)));
    return buf;
  }
  size_t dot = spec.find('.');
  if (dot != std::string::npos && spec.find_first_not_of("0#.") == std::string::npos) {
    // "0.00" fixed; "0.##" at most that many decimals.
    int decimals = static_cast<int>(spec.size() - dot - 1);
    std::string out = fixed(v, decimals);
    if (spec.find('#', dot) != std::string::npos) {
      while (out.back() == '0') out.pop_back();
      if (out.back() == '.') out.pop_back();
    }
    return out;
  }
  return isInt ? std::to_string(std::get<int64_t>(arg)) : shortest(v);
}

std::string StringFormat::FormatList(const std::string& pattern, const std::vector<Arg>& args) {
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      ++i;
    } else if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
      out += '}';
      ++i;
    } else if (c == '{') {
      size_t close = pattern.find('}', i);
      if (close == std::string::npos) {
        out += pattern.substr(i);
        break;
      }
      std::string body = pattern.substr(i + 1, close - i - 1);
      size_t colon = body.find(':');
      std::string indexText = body.substr(0, colon);
      std::string spec = colon == std::string::npos ? "" : body.substr(colon + 1);
      char* end = nullptr;
      long index = std::strtol(indexText.c_str(), &end, 10);
      if (end != indexText.c_str() && *end == '\0' && index >= 0 && static_cast<size_t>(index) < args.size())
        out += FormatOne(args[static_cast<size_t>(index)], spec);
      i = close;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace game
