// The digging strip: the boards after the first form one long strip that scrolls in line by line.
#include <algorithm>

#include "game/gamedata/MapData.h"

namespace game {

namespace {

template <class T>
std::vector<std::vector<T>> StripGrid(int w, int h, const T& value) {
  // Negative sizes become 0, since converted to an unsigned vector size they would ask for a huge
  // allocation. The outer index is x and the inner one y.
  return std::vector<std::vector<T>>(std::max(w, 0), std::vector<T>(std::max(h, 0), value));
}

}  // namespace

void MapData::SetWidthDigAndHeightDig() {
  // The first board is not part of the strip, so three boards give two sections: 9 wide and 18
  // high for directions 1 and 2, 18 wide and 9 high for 3 and 4.
  const int strips = std::max(SubMapCount() - 1, 0);
  // The direction comes from main when it is set, but the size is counted from this object's own
  // boards.
  switch (DiggingOwner().diggingScrollDirection) {
    case 1:
    case 2:
      widthDig = MaxWidth;
      heightDig = MaxHeight * strips;
      break;
    case 3:
    case 4:
      widthDig = MaxWidth * strips;
      heightDig = MaxHeight;
      break;
    default: break;
  }
}

void MapData::InitForDiggingMode() {
  // Must run first, because all the grids below are allocated from these two sizes.
  SetWidthDigAndHeightDig();
  blocksDig = StripGrid(widthDig, heightDig, IBlockType::None);
  chipsDig = StripGrid(widthDig, heightDig, 0);
  tunnelDig = StripGrid(widthDig, heightDig, 0);
  dropDirectionDig = StripGrid(widthDig, heightDig, DropDirection::Down);
  dropLockDig = StripGrid(widthDig, heightDig, false);
  rockCandyTileDig = StripGrid(widthDig, heightDig, 0);
  powerUpsDig = StripGrid(widthDig, heightDig, 0);
  param1Dig = StripGrid(widthDig, heightDig, 0);
  param2Dig = StripGrid(widthDig, heightDig, 0);

  const int n = SubMapCount();
  const int direction = DiggingOwner().diggingScrollDirection;
  for (int i = 1; i < n; ++i) {
    const MapBoardData& board = listBoardData[i];
    int offsetX = 0, offsetY = 0;
    switch (direction) {
      // Directions 1 and 3 lay the boards in reverse. With three boards, board 1 starts at offset
      // 9 and board 2 at 0; directions 2 and 4 give 0 and 9.
      case 1: offsetY = MaxHeight * (n - 1 - i); break;
      case 2: offsetY = MaxHeight * (i - 1); break;
      case 3: offsetX = MaxWidth * (n - 1 - i); break;
      case 4: offsetX = MaxWidth * (i - 1); break;
      default: return;
    }
    for (int x = 0; x < MaxWidth; ++x) {
      for (int y = 0; y < MaxHeight; ++y) {
        const int dx = x + offsetX, dy = y + offsetY;
        if (dx < 0 || dy < 0 || dx >= widthDig || dy >= heightDig) continue;
        // A cell without a slot becomes DiggingBlank whatever block is stored there, which keeps
        // holes apart from empty cells.
        blocksDig[dx][dy] = board.slots[x][y] ? board.blocks[x][y] : IBlockType::DiggingBlank;
        chipsDig[dx][dy] = board.chips[x][y];
        tunnelDig[dx][dy] = board.tunnel[x][y];
        dropDirectionDig[dx][dy] = board.dropDirection[x][y];
        dropLockDig[dx][dy] = board.dropLock[x][y];
        rockCandyTileDig[dx][dy] = board.rockCandyTile[x][y];
        powerUpsDig[dx][dy] = board.powerUps[x][y];
        param1Dig[dx][dy] = board.param1[x][y];
        param2Dig[dx][dy] = board.param2[x][y];
      }
    }
  }
}

// Tests for the board edge that matches the scroll direction, using this object's own direction
// rather than main's.
bool MapData::DigCheckLastLine(int x, int y) const {
  switch (diggingScrollDirection) {
    case 1: return y == 0;
    case 2: return y == MaxHeight - 1;
    case 3: return x == 0;
    case 4: return x == MaxWidth - 1;
    default: return false;
  }
}

int2 MapData::GetDiggingDirectionXYDelta() const {
  switch (diggingScrollDirection) {
    case 1: return {0, 1};
    case 2: return {0, -1};
    case 3: return {1, 0};
    case 4: return {-1, 0};
    default: return {0, 0};
  }
}

int2 MapData::TransformXYConsiderCurrentLineDataIndex(int x, int y) const {
  const MapData& m = DiggingOwner();
  switch (m.diggingScrollDirection) {
    // The line index counts from 1. With a strip height of 18, index 1 gives row 17, the top row
    // of board 1, and higher indexes move down towards row 0.
    case 1: return {x, m.heightDig - m.currentLineDataIndex};
    case 2: return {x, m.currentLineDataIndex - 1};
    case 3: return {m.widthDig - m.currentLineDataIndex, y};
    case 4: return {m.currentLineDataIndex - 1, y};
    default: return {x, y};
  }
}

// Gives the position within a single board but not which board it is: row 17 becomes 17 % 9 = 8.
int2 MapData::TransformXYToBoardDataXY(int digX, int digY) const {
  switch (diggingScrollDirection) {
    case 1:
    case 2: return {digX, digY % MaxHeight};
    case 3:
    case 4: return {digX % MaxWidth, digY};
    default: return {digX, digY};
  }
}

}  // namespace game
