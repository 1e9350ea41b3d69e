#include "game/foundation/StringFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdio>

#include "game/foundation/Utils.h"

namespace game {

namespace {
// Widths and zero counts beyond this come from a broken text, not a layout; they would ask for gigabytes.
constexpr long kMaxPad = 1000;
// Decimals beyond this likewise: a double has no more to show.
constexpr int kMaxDecimals = 99;

// What a value that is no number shows, in every format.
std::string nonFinite(double v) { return std::isnan(v) ? "NaN" : v < 0 ? "-Infinity" : "Infinity"; }

// Whole numbers in this range convert to 64 bits exactly (2^63 itself does not).
bool fitsInt64(double v) { return v > -9223372036854775808.0 && v < 9223372036854775808.0; }

std::string shortest(double v) {
  if (!std::isfinite(v)) return nonFinite(v);
  // Like the default number text: up to 15 significant digits, no trailing zeros.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

// Every digit of the value (1e300 has 301 before the point), at most kMaxDecimals after it.
std::string fixed(double v, int decimals) {
  if (!std::isfinite(v)) return nonFinite(v);
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  std::string out(400 + static_cast<size_t>(decimals), '\0');
  int n = std::snprintf(out.data(), out.size(), "%.*f", decimals, v);
  out.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return out;
}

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

// A decimal count read from a format ("F2", "N400"): a missing one is -1, a huge one is capped.
int decimalsOf(const std::string& spec) {
  if (spec.size() < 2) return -1;
  long n = -1;
  if (!wholeNumber(spec.substr(1), n) || n < 0) return -1;
  return static_cast<int>(std::min<long>(n, kMaxDecimals));
}

// Away from zero at .5, with group separators in the whole part.
std::string grouped(double v, int decimals) {
  if (!std::isfinite(v)) return nonFinite(v);
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  const double scale = std::pow(10.0, decimals);
  double r = std::round(v * scale) / scale;
  // Too large to scale: such a value has no fraction to round anyway.
  if (!std::isfinite(r)) r = v;
  std::string whole = Utils::GetCurrencyNumberString(std::trunc(std::fabs(r)));
  if (r < 0) whole = "-" + whole;
  if (decimals <= 0) return whole;
  std::string f = fixed(std::fabs(r), decimals);
  size_t dot = f.find('.');
  return dot == std::string::npos ? whole : whole + f.substr(dot);
}

// A whole number for the zero-padded formats; a double beyond 64 bits shows all its digits unpadded.
std::string padded(const StringFormat::Arg& arg, int width) {
  if (auto* n = std::get_if<int64_t>(&arg)) return zeroPadded(*n, width);
  double v = std::get<double>(arg);
  if (!fitsInt64(std::round(v))) return fixed(v, 0);
  return zeroPadded(std::llround(v), width);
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
  int digits = decimalsOf(spec);
  if (kind == 'F' || kind == 'f') return fixed(v, digits < 0 ? 2 : digits);
  if (kind == 'N' || kind == 'n') return grouped(v, digits < 0 ? 2 : digits);
  if (kind == 'D' || kind == 'd') {
    // The zero count is a width, capped as widths are.
    long width = 1;
    if (spec.size() > 1 && (!wholeNumber(spec.substr(1), width) || width < 0)) width = 1;
    return padded(arg, static_cast<int>(std::min(width, kMaxPad)));
  }
  if (spec == "#,0" || spec == "#,##0") return grouped(v, 0);
  if (spec.find_first_not_of('0') == std::string::npos) {
    // "000": at least that many digits.
    return padded(arg, static_cast<int>(std::min<size_t>(spec.size(), kMaxPad)));
  }
  size_t dot = spec.find('.');
  if (dot != std::string::npos && spec.find_first_not_of("0#.") == std::string::npos) {
    // "0.00" fixed; "0.##" at most that many decimals.
    int decimals = static_cast<int>(std::min<size_t>(spec.size() - dot - 1, kMaxDecimals));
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
