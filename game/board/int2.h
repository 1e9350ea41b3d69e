#pragma once

namespace game {

// Two 32-bit ints: teleport targets, digging steps and strip coordinates.
struct int2 {
  int x = 0;
  int y = 0;

  constexpr int2() = default;
  constexpr int2(int x_, int y_) : x(x_), y(y_) {}
  constexpr bool operator==(const int2&) const = default;
};

}  // namespace game
