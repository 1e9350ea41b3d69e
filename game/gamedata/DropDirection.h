#pragma once
#include <cstdint>

namespace game {

// The direction candies fall in a slot.
enum class DropDirection : int32_t {
  Down = 0,
  Right = 1,
  Left = 2,
  Up = 3,
};

}  // namespace game
