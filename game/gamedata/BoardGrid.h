#pragma once
#include <array>

namespace game {

// Every board layer covers the full 9 x 9 grid (MapData::MaxWidth x MapData::MaxHeight), indexed [x][y].
inline constexpr int kBoardGridSize = 9;
template <class T>
using BoardGrid = std::array<std::array<T, kBoardGridSize>, kBoardGridSize>;

template <class T>
BoardGrid<T> MakeBoardGrid(const T& value) {
  BoardGrid<T> grid;
  for (auto& column : grid) column.fill(value);
  return grid;
}

}  // namespace game
