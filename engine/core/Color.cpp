/*
 * Turns text into a colour: a leading # means hex digits, and other text is lower-cased and looked
 * up in a table of names. A wrong length, a bad digit or an unknown name gives nullopt, so a
 * failure cannot be confused with a real colour such as clear.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace engine {

namespace {
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
}  // namespace

std::optional<Color> Color::parse(const std::string& text) {
  std::string t = text;
  if (!t.empty() && t.front() == '#') {
    t.erase(0, 1);
    if (t.size() != 6 && t.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" becomes 255, 128, 0,
    // 255.
    int v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < t.size(); i += 2) {
      int hi = hexDigit(t[i]), lo = hexDigit(t[i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      v[i / 2] = hi * 16 + lo;
    }
    return rgba8(v[0], v[1], v[2], v[3]);
  }
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
  static const std::map<std::string, Color> named = {
      {"white", white()},          {"black", black()},          {"red", {1, 0, 0, 1}},
      {"green", {0, 0.5f, 0, 1}},  {"blue", {0, 0, 1, 1}},      {"yellow", {1, 0.92f, 0.016f, 1}},
      {"orange", {1, 0.65f, 0, 1}}, {"purple", {0.5f, 0, 0.5f, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"cyan", {0, 1, 1, 1}},   {"magenta", magenta()},
      {"clear", clear()},
  };
  auto it = named.find(t);
  if (it == named.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
