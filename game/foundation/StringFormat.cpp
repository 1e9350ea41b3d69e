#include "game/foundation/StringFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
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

// Widths and zero counts beyond this come from a broken text, not a layout; they would ask for gigabytes.
constexpr long kMaxPad = 1000;

// Zero-padded to width digits (at most kMaxPad), the sign in front of the zeros ("-05").
std::string zeroPadded(long long n, int width) {
  width = std::min(width, static_cast<int>(kMaxPad));
  unsigned long long magnitude = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  std::string digits = std::to_string(magnitude);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
  return n < 0 ? "-" + digits : digits;
}

size_t codePoints(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A whole decimal number and nothing else.
bool wholeNumber(const std::string& text, long& out) {
  char* end = nullptr;
  out = std::strtol(text.c_str(), &end, 10);
  return end != text.c_str() && *end == '\0';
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

double StringFormat::FloatValue(float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, v);
  if (ec != std::errc{}) return static_cast<double>(v);
  *end = '\0';
  return std::strtod(buf, nullptr);
}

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
    long long n = static_cast<long long>(isInt ? std::get<int64_t>(arg) : std::llround(v));
    return zeroPadded(n, digits < 0 ? 1 : digits);
  }
  if (spec == "#,0" || spec == "#,##0") return grouped(v, 0);
  if (spec.find_first_not_of('0') == std::string::npos) {
    // "000": at least that many digits.
    long long n = isInt ? static_cast<long long>(std::get<int64_t>(arg)) : static_cast<long long>(std::llround(v));
    return zeroPadded(n, static_cast<int>(spec.size()));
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
      // {index[,alignment][:format]}
      std::string body = pattern.substr(i + 1, close - i - 1);
      size_t colon = body.find(':');
      std::string head = body.substr(0, colon);
      std::string spec = colon == std::string::npos ? "" : body.substr(colon + 1);
      size_t comma = head.find(',');
      long index = -1, align = 0;
      bool ok = wholeNumber(trimmed(head.substr(0, comma)), index) &&
                (comma == std::string::npos || wholeNumber(trimmed(head.substr(comma + 1)), align)) &&
                align >= -kMaxPad && align <= kMaxPad;
      if (ok && index >= 0 && static_cast<size_t>(index) < args.size()) {
        std::string text = FormatOne(args[static_cast<size_t>(index)], spec);
        size_t width = static_cast<size_t>(align < 0 ? -align : align);
        size_t length = codePoints(text);
        if (length < width) text.insert(align > 0 ? 0 : text.size(), width - length, ' ');
        out += text;
      }
      i = close;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace game
