#pragma once
#include <map>
#include <string>
#include <utility>

namespace testing_support {

// Cell tokens by (x, y).
using BoardCells = std::map<std::pair<int, int>, std::string>;

// 81 cell tokens, bottom row first; cells not named get fill.
inline std::string BoardText(const BoardCells& cells, const std::string& fill = "R") {
  std::string out;
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) {
      if (!out.empty()) out += ",";
      auto it = cells.find({x, y});
      out += it == cells.end() ? fill : it->second;
    }
  return out;
}

}  // namespace testing_support
