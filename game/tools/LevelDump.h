#pragma once
#include <cstdint>
#include <string>

namespace game {

// The state of the level being played as one JSON line: the frame, moves, score and stars, the goals
// left, the busy counters and flags of the board contract, the current popup, and every cell of the
// board (its place on the reference canvas, its slot, chip, blockers and layers). Cells go column by
// column from x 0, each column from the bottom row. Same state, same text.
class LevelDump {
 public:
  static std::string Line(uint64_t frame);
};

}  // namespace game
