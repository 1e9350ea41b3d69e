#pragma once

namespace game {

// A board direction; rows grow upward, so Top is one row up.
enum class Side {
  Null = 0,
  Top = 1,
  Bottom = 2,
  Right = 3,
  Left = 4,
  TopRight = 5,
  TopLeft = 6,
  BottomRight = 7,
  BottomLeft = 8,
};

}  // namespace game
