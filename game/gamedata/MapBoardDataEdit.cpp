// Editing operations of the level editor on one board.
#include <algorithm>

#include "engine/core/Log.h"
#include "game/foundation/Utils.h"
#include "game/gamedata/MapBoardData.h"
#include "game/gamedata/MapData.h"

namespace game {

// Stores the chip kind as a pair of chips and powerUps. The colour is on the level-text scale,
// with 1 as the first colour; kinds that carry no colour ignore the argument and store 0.
void MapBoardData::SetChip(int x, int y, ChipType type, int colour) {
  if (!IsInside(x, y)) return;
  // Both layers are written in one place, so a cell that was a bomb cannot keep its old power when
  // it becomes a plain chip.
  auto set = [&](int chip, Powerup power) {
    chips[x][y] = chip;
    powerUps[x][y] = static_cast<int>(power);
  };
  switch (type) {
    case ChipType::None: set(0, Powerup::None); break;
    case ChipType::SimpleChip: set(colour, Powerup::None); break;
    case ChipType::BringDown: set(0, Powerup::BringDownObject); break;
    case ChipType::SimpleBomb: set(colour, Powerup::SimpleBomb); break;
    case ChipType::RainbowBomb: set(0, Powerup::RainbowBomb); break;
    case ChipType::HBomb: set(colour, Powerup::ColorHBomb); break;
    case ChipType::VBomb: set(colour, Powerup::ColorVBomb); break;
    case ChipType::CandyChip: set(0, Powerup::CandyChip); break;
    case ChipType::ChamelonChip: set(0, Powerup::Chameleon); break;
    case ChipType::OreoCracker: set(0, Powerup::OreoCracker); break;
    // Empty stores -1 and is written as "E", whereas None stores 0, which is written as "R" and
    // filled with a random colour for play.
    case ChipType::Empty: set(-1, Powerup::None); break;
    // A kind not listed leaves chip and power as they are, but the block check below still runs.
    default: break;
  }
  // A block that holds no chip would hide the new one: the writer puts the block code in place of
  // the chip, and FirstChipGeneration sets the chip to -1.
  if (!MapData::IsBlockTypeIncludingChip(blocks[x][y])) blocks[x][y] = IBlockType::None;
}

// Touches the block layer only. The chip value of the cell stays stored and is written again once
// the block is taken away.
void MapBoardData::SetBlock(int x, int y, IBlockType type) {
  if (IsInside(x, y)) blocks[x][y] = type;
}

// The size is stored in the given cell alone; the other cells that w and h span are not marked
// here.
void MapBoardData::SetRescueBear(int x, int y, int w, int h) {
  if (IsInside(x, y)) rescueGinerManSize[x][y] = Utils::GetRescueGingerManSize(w, h);
}

void MapBoardData::RemoveRescueBear(int x, int y) {
  if (IsInside(x, y)) rescueGinerManSize[x][y] = RescueGingerManSize::Null;
}

// The table entry and the flag are set together because the writer puts out a rail only if it
// finds both.
void MapBoardData::SetRailNextPosition(int x, int y, int nextX, int nextY) {
  if (!IsInside(x, y)) return;
  dicRailNextPosition.Set(BoardPosition(x, y), BoardPosition(nextX, nextY));
  rail[x][y] = true;
}

// Clears the image number too, so that a rail laid here later does not take over the old picture.
void MapBoardData::RemoveRail(int x, int y) {
  if (!IsInside(x, y)) return;
  dicRailNextPosition.Remove(BoardPosition(x, y));
  rail[x][y] = false;
  railImage[x][y] = 0;
}

void MapBoardData::AddGeneratorDropList(BoardPosition pos) { dicGeneratorDropBlock.Add(pos, MapDataGeneratorDrop(pos.x, pos.y)); }

void MapBoardData::RemoveGeneratorDropList(BoardPosition pos) { dicGeneratorDropBlock.Remove(pos); }

void MapBoardData::SetGeneratorDropBlock(BoardPosition pos, int index, std::string_view code) {
  // Works on the entry that Add returns, so the cell needs no earlier AddGeneratorDropList call.
  // This happens before the index is checked, so a refused index does not stop the cell from
  // becoming a generator.
  MapDataGeneratorDrop& gen = dicGeneratorDropBlock.Add(pos, MapDataGeneratorDrop(pos.x, pos.y));
  if (index < 0 || index >= MapData::MaxDropList) {
    engine::Log::warning("drop list entry " + std::to_string(index) + " refused");
    return;
  }
  // One code gives both the kind and the colour, and the two have to be taken from the same text
  // to fit together.
  gen.dropBlocks[index].chipType = MapData::GetChipTypeFromString(code);
  gen.dropBlocks[index].chipColor = MapData::GetChipColorFromString(code);
}

void MapBoardData::AddGeneratorSpecialDropList(BoardPosition pos) {
  dicGeneratorSpecialDropBlock.Add(pos, MapDataGeneratorSpecialDrop(pos.x, pos.y));
}

void MapBoardData::RemoveGeneratorSpecialDropList(BoardPosition pos) { dicGeneratorSpecialDropBlock.Remove(pos); }

void MapBoardData::SetGeneratorSpecialDropBlock(BoardPosition pos, int index, std::string_view code, int prob) {
  MapDataGeneratorSpecialDrop& gen = dicGeneratorSpecialDropBlock.Add(pos, MapDataGeneratorSpecialDrop(pos.x, pos.y));
  // Weighted lists have a length limit of their own, separate from the one for plain drop lists.
  if (index < 0 || index >= MapData::MaxDropProbList) {
    engine::Log::warning("weighted drop list entry " + std::to_string(index) + " refused");
    return;
  }
  auto& entry = gen.dropBlocks[index];
  entry.chipType = MapData::GetChipTypeFromString(code);
  entry.chipColor = MapData::GetChipColorFromString(code);
  // An entry with weight 0 stays in the list but is never drawn.
  entry.prob = prob;
}

// The centre identifies a rotating group. A second group with the same centre is ignored without a
// message, even if its size or direction differs; remove the old one first to change it.
void MapBoardData::AddRotationSlot(bool isGrid, int x, int y, int size, bool clockwise) {
  for (const auto& r : listRotationSlot)
    if (r.centerX == x && r.centerY == y) return;
  MapDataRotationSlot r;
  r.isGrid = isGrid;
  r.centerX = x;
  r.centerY = y;
  r.size = size;
  r.isClockwork = clockwise;
  listRotationSlot.push_back(std::move(r));
}

void MapBoardData::RemoveRotationSlot(int x, int y) {
  std::erase_if(listRotationSlot, [&](const MapDataRotationSlot& r) { return r.centerX == x && r.centerY == y; });
}

// The starting cell identifies a moving group, and adding a second one there does nothing.
void MapBoardData::AddMovingSlot(int x, int y, int direction, int w, int h, int distance) {
  for (const auto& m : listMovingSlot)
    if (m.startX == x && m.startY == y) return;
  MapDataMovingSlot m;
  m.startX = x;
  m.startY = y;
  m.targetX = x;
  m.targetY = y;
  // Only one axis changes, which is why the target was set to the start before. From (3, 4) with
  // distance 2, direction 0 leads to (5, 4), 1 to (3, 6), 2 to (1, 4) and 3 to (3, 2). Another
  // direction leaves the target on the start.
  switch (direction) {
    case 0: m.targetX = x + distance; break;
    case 1: m.targetY = y + distance; break;
    case 2: m.targetX = x - distance; break;
    case 3: m.targetY = y - distance; break;
    default: break;
  }
  m.width = w;
  m.height = h;
  listMovingSlot.push_back(std::move(m));
}

// Looks at the start only; naming the target cell of a group removes nothing.
void MapBoardData::RemoveMovingSlot(int x, int y) {
  std::erase_if(listMovingSlot, [&](const MapDataMovingSlot& m) { return m.startX == x && m.startY == y; });
}

}  // namespace game
