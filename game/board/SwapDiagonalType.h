#pragma once

namespace game {

// Diagonal swap mark of a chip; nothing sets a value other than None.
enum class SwapDiagonalType {
  None = 0,
  Right = 1,
  Left = 2,
};

}  // namespace game
