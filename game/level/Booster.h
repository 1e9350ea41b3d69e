#pragma once
#include <cstdint>

namespace game {

// The in-level boosters. Only the kinds are here so far.
class Booster {
 public:
  enum class BoosterType : int32_t {
    Hammer = 0,
    CandyPack = 1,
    Shuffle = 2,
    HBomb = 3,
    VBomb = 4,
    Max = 5,
    Move5 = 6,
    Move1 = 7,
    NONE = 8,
  };
};

}  // namespace game
