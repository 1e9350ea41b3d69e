#pragma once
#include <string>
#include <vector>

namespace game {

class MapBoardData;

// Compares two boards over every field the level text carries; one line per difference.
// Cells without a slot are compared by their slot flag only, since nothing else of them is read back.
class MapBoardDataDiff {
 public:
  static std::vector<std::string> Compare(const MapBoardData& a, const MapBoardData& b);
};

}  // namespace game
