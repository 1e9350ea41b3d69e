#pragma once
#include <cstddef>
#include <functional>

namespace game {

// A board cell; row 0 is the bottom row. Fields are y then x, built from (x, y).
struct BoardPosition {
  int y = 0;
  int x = 0;

  constexpr BoardPosition() = default;
  constexpr BoardPosition(int x_, int y_) : y(y_), x(x_) {}
  constexpr bool operator==(const BoardPosition&) const = default;
  constexpr auto operator<=>(const BoardPosition&) const = default;
};

}  // namespace game

template <>
struct std::hash<game::BoardPosition> {
  size_t operator()(const game::BoardPosition& p) const noexcept {
    return std::hash<long long>()((static_cast<long long>(p.y) << 32) ^ static_cast<unsigned int>(p.x));
  }
};
