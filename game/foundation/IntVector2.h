#pragma once
#include <cmath>

#include "engine/core/Math.h"

namespace game {

// Two 32-bit ints; float vectors are truncated toward zero before they are added.
struct IntVector2 {
  int x = 0, y = 0;
  constexpr IntVector2() = default;
  constexpr IntVector2(int x_, int y_) : x(x_), y(y_) {}
  constexpr IntVector2 operator+(IntVector2 o) const { return {x + o.x, y + o.y}; }
  constexpr IntVector2 operator-(IntVector2 o) const { return {x - o.x, y - o.y}; }
  IntVector2 operator+(engine::Vec2 v) const { return {x + static_cast<int>(v.x), y + static_cast<int>(v.y)}; }
  IntVector2 operator-(engine::Vec2 v) const { return {x - static_cast<int>(v.x), y - static_cast<int>(v.y)}; }
  constexpr IntVector2 operator*(int s) const { return {x * s, y * s}; }
  constexpr bool operator==(const IntVector2&) const = default;
};

}  // namespace game
