// Writing a board in the level text format; every writer produces what the reader accepts.
#include <cstdio>

#include "game/foundation/Utils.h"
#include "game/gamedata/LevelText.h"
#include "game/gamedata/MapBoardData.h"
#include "game/gamedata/MapData.h"

namespace game {

namespace {

// Pads to at least two digits, so 7 becomes "07" and 12 stays "12"; larger numbers keep all their
// digits.
std::string TwoDigitText(int value) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", value);
  return buf;
}

// Only these two goals use the bring-down start and end cells, so for other goals the two flags
// are not written.
bool WritesBringDownCells(GoalTarget goal) { return goal == GoalTarget::BringDown || goal == GoalTarget::CollectCracker; }

}  // namespace

// The x and y of a gate stand together without a separator: entry (3, 0) and exit (5, 8) give
// "30:58", and a board without gates gives "-1-1:-1-1".
std::string MapBoardData::GetRoadJsonFormat() const {
  return std::to_string(gateEnterX) + std::to_string(gateEnterY) + ":" + std::to_string(gateExitX) +
         std::to_string(gateExitY);
}

// Writes a token for each cell of the full grid, row by row, whatever width and height say. The
// position in the list is the only thing that names the cell: with nine columns, cell (2, 1) is
// token 11, counted from 0.
std::string MapBoardData::GetBoardJsonFormat(GoalTarget goal) const {
  std::vector<std::string> tokens;
  for (int y = 0; y < MapData::MaxHeight; ++y)
    for (int x = 0; x < MapData::MaxWidth; ++x) tokens.push_back(GetSlotInfoJsonFormat(x, y, goal));
  return LevelText::Join(tokens, ",");
}

// Expects chips on the level-text scale, where 0 is random. After FirstChipGeneration the first
// colour is 0 too and would come out as "R".
std::string MapBoardData::ChipPieceJsonFormat(int x, int y) const {
  const int chip = chips[x][y];
  const ChipType type = MapData::GetChipTypeFromPower(powerUps[x][y]);
  // A power-up without a chip kind of its own is written as the plain chip, never as "0" (no slot).
  if (powerUps[x][y] == 0 || type == ChipType::None) {
    if (chip == -1) return "E";
    if (chip == 0) return "R";
    return MapData::GetChipJsonFormat(ChipType::SimpleChip, chip);
  }
  return MapData::GetChipJsonFormat(type, chip);
}

// Downward flow is the default and needs no piece of its own. It is spelled out only to carry the
// lock: a locked cell flowing down gives "DDL", one flowing right "DRL", and an unlocked one
// flowing down nothing.
std::string MapBoardData::GravityPieceJsonFormat(int x, int y) const {
  std::string piece;
  switch (dropDirection[x][y]) {
    case DropDirection::Right: piece = "DR"; break;
    case DropDirection::Up: piece = "DU"; break;
    case DropDirection::Left: piece = "DL"; break;
    default: break;
  }
  if (dropLock[x][y]) {
    if (piece.empty()) piece = "DD";
    piece += "L";
  }
  return piece;
}

// Builds one token: the first piece is the chip, the block that takes its place or "0", and
// features follow, joined by ":". A random chip on jelly with a horizontal wall gives "R:J:WH".
// Features are also written for a cell without a slot, such as "0:G".
std::string MapBoardData::GetSlotInfoJsonFormat(int x, int y, GoalTarget goal) const {
  std::vector<std::string> pieces;
  const IBlockType block = blocks[x][y];
  const BoardPosition pos(x, y);
  if (!slots[x][y]) {
    pieces.push_back("0");  // never replaced by a blocker code, which would bring the slot back
  } else {
    std::string first = ChipPieceJsonFormat(x, y);
    // True for blocks written instead of a chip. Ribbons have their own piece further down, and
    // blocks that hold a chip must leave the chip code readable.
    const bool replaces = block != IBlockType::None && block != IBlockType::Ribbon && !MapData::IsBlockTypeIncludingChip(block);
    const std::string code = MapData::GetBlockJsonFormat(block);
    // A block without a code of its own keeps the chip piece, so the token never starts with an
    // empty piece.
    if (replaces && !code.empty()) first = code;
    pieces.push_back(first);
    if (replaces && MapData::IsNumberChocolate(block)) pieces.push_back(std::to_string(inOrder[x][y]));
    // The two numbers have no names and are told apart by their order, so both are written as soon
    // as one of them is not 0.
    if (block == IBlockType::PastryBag && (param1[x][y] != 0 || param2[x][y] != 0)) {
      pieces.push_back(std::to_string(param1[x][y]));
      pieces.push_back(std::to_string(param2[x][y]));
    }
  }
  // This only marks the cell; the lists are written by the generator writers. A cell in both
  // tables is marked as weighted.
  if (dicGeneratorSpecialDropBlock.ContainsKey(pos)) pieces.push_back("GS");
  else if (dicGeneratorDropBlock.ContainsKey(pos)) pieces.push_back("G");
  if (std::string g = GravityPieceJsonFormat(x, y); !g.empty()) pieces.push_back(g);
  // The jail did not replace the chip piece if it counts as a block that holds a chip, so its code
  // is added as a piece here.
  if (block == IBlockType::ChocolateJail) pieces.push_back(MapData::GetBlockJsonFormat(block));
  // Width comes before height, one digit each: a size 1 wide and 2 high gives "RB12".
  if (const auto size = rescueGinerManSize[x][y]; size != RescueGingerManSize::Null)
    pieces.push_back("RB" + std::to_string(Utils::GetRescueGingerManSizeWidth(size)) +
                     std::to_string(Utils::GetRescueGingerManSizeHeight(size)));
  if (rockCandyTile[x][y] > 0) pieces.push_back("B" + std::to_string(rockCandyTile[x][y]));
  if (jellyTile[x][y]) pieces.push_back("J");
  if (milkTile[x][y]) pieces.push_back("MK");
  if (WritesBringDownCells(goal)) {
    if (bringDownGenerator[x][y]) pieces.push_back("BDS");
    else if (bringDownGoal[x][y]) pieces.push_back("BDE");
  }
  // A rail to (4, 5) with image 3 becomes "RAIL4503", and without an image "RAIL45". The fixed
  // widths matter, since nothing separates the numbers.
  if (const BoardPosition* next = dicRailNextPosition.TryGet(pos); rail[x][y] && next) {
    std::string piece = "RAIL" + std::to_string(next->x) + std::to_string(next->y);
    if (railImage[x][y] > 0) piece += TwoDigitText(railImage[x][y]);
    pieces.push_back(piece);
  }
  if (safeObsSlot[x][y]) pieces.push_back("SAFE");
  if (tunnel[x][y] > 0) pieces.push_back("TN" + std::to_string(tunnel[x][y]));
  // Ribbon 7 with knot 2 gives "RBN07.2"; without a knot the dot is left out as well.
  if (ribbon[x][y] >= 1) {
    std::string piece = "RBN" + TwoDigitText(ribbon[x][y]);
    if (knot[x][y] > 0) piece += "." + std::to_string(knot[x][y]);
    pieces.push_back(piece);
  }
  if (yarn[x][y]) pieces.push_back(clothButton[x][y] > 0 ? "YARN." + std::to_string(clothButton[x][y]) : "YARN");
  if (wallsH[x][y]) pieces.push_back("WH");
  if (wallsV[x][y]) pieces.push_back("WV");
  return LevelText::Join(pieces, ":");
}

// Lists in which each entry is random are left out, as they say no more than the "G" that already
// marks the cell.
std::string MapBoardData::GetGeneratorDropJsonFormat() const {
  std::vector<std::string> lists;
  for (const auto& [pos, gen] : dicGeneratorDropBlock)
    if (!gen.IsAllRandomValue()) lists.push_back(gen.GetJsonFormat());
  return LevelText::Join(lists, ",");
}

// Unlike the plain lists, the weighted ones are all written, without a test for random values.
std::string MapBoardData::GetGeneratorSpecialDropJsonFormat() const {
  std::vector<std::string> lists;
  for (const auto& [pos, gen] : dicGeneratorSpecialDropBlock) lists.push_back(gen.GetJsonFormat());
  return LevelText::Join(lists, ",");
}

std::string MapBoardData::GetDropBlockProbJsonFormat() const {
  std::vector<std::string> weights;
  for (int w : dropBlockProb) weights.push_back(std::to_string(w));
  return LevelText::Join(weights, ",");
}

// Groups keep their list order, which matters because boards are compared group by group at the
// same place.
std::string MapBoardData::GetMovingJsonFormat() const {
  std::vector<std::string> groups;
  for (const auto& m : listMovingSlot) groups.push_back(m.GetJsonFormat());
  return LevelText::Join(groups, ",");
}

std::string MapBoardData::GetRotaitonJsonFormat() const {
  std::vector<std::string> groups;
  for (const auto& r : listRotationSlot) groups.push_back(r.GetJsonFormat());
  return LevelText::Join(groups, ",");
}

// Cells (1, 2) and (3, 4) give "Tutorial:1,2,3,4". A single -1 makes the whole text empty, so half
// a tutorial is never written.
std::string MapBoardData::GetMapParamJsonFormat() const {
  if (tutorial1X == -1 || tutorial1Y == -1 || tutorial2X == -1 || tutorial2Y == -1) return {};
  return "Tutorial:" + std::to_string(tutorial1X) + "," + std::to_string(tutorial1Y) + "," + std::to_string(tutorial2X) +
         "," + std::to_string(tutorial2Y);
}

}  // namespace game
