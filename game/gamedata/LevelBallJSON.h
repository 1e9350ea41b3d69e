#pragma once
#include <algorithm>
#include <vector>

namespace game {

// Positions of the lobby's level balls: a pair of numbers per ball.
class LevelBallJSON {
 public:
  std::vector<int> bonus;
  std::vector<int> normal;

  LevelBallJSON() = default;
  LevelBallJSON(int normalCount, int bonusCount)
      : bonus(static_cast<size_t>(std::max(0, bonusCount)) * 2),
        normal(static_cast<size_t>(std::max(0, normalCount)) * 2) {}
};

}  // namespace game
