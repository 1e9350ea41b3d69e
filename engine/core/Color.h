/*
 * Holds a colour as four floats and converts to and from 8-bit channels. The arithmetic does not
 * clamp, so results may leave the usual range; only the conversion to bytes brings them back.
 */
#pragma once
#include <cstdint>
#include <string>
#include <optional>

namespace engine {

// RGBA colour with float channels in [0, 1].
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color rgba8(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  // t is not limited to [0, 1]: going from 0 to 0.5 with t = 2 gives 1.
  static Color lerp(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  uint8_t r8() const { return to8(r); }
  uint8_t g8() const { return to8(g); }
  uint8_t b8() const { return to8(b); }
  uint8_t a8() const { return to8(a); }

  // "#RRGGBB", "#RRGGBBAA" or a few colour names as rich text and templates write them.
  static std::optional<Color> parse(const std::string& text);

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color magenta() { return {1, 0, 1, 1}; }

 private:
  static uint8_t to8(float v) {
    // Clamping first keeps the cast within a byte, and adding 0.5 rounds to nearest: 0.5 becomes
    // 128, and a channel made by rgba8 from 0 to 255 comes back unchanged.
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
  }
};

}  // namespace engine
