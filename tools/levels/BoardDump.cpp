/*
 * Draws one board of a level as plain text: a heading with the goal and limits, a grid of cells,
 * then lines for generators and for moving or rotating slots. Each cell becomes a short code, made
 * of the chip or blocker followed by letters for whatever else lies on it. Draw builds the cell
 * codes twice, first to find the widest and then to print them in even columns. Legend explains
 * the letters and has to be kept in step with the code that writes them.
 */
#include "tools/levels/BoardDump.h"

#include <algorithm>
#include <vector>

#include "game/gamedata/MapData.h"

namespace levels {

using game::IBlockType;
using game::MapBoardData;
using game::MapData;

namespace {

const char* GoalName(game::GoalTarget goal) {
  // The position in this list is the numeric value of the goal, so the order must follow the enum.
  // Values outside 0 to 10 come out as NotAssign.
  static const char* const kNames[] = {"Score",        "BringDown",   "Brisella", "RescueVS", "RescueMouse", "RescueGingerMan",
                                       "BonusRoulette", "BonusScore", "Jelly",    "Digging",  "CollectCracker"};
  const int i = static_cast<int>(goal);
  return i >= 0 && i < 11 ? kNames[i] : "NotAssign";
}

std::string ChipGlyph(const MapBoardData& b, int x, int y) {
  // Indexed by the power-up's number; a question mark means that the power-up has no letter and
  // the cell shows its chip alone. A longer string needs the limit of 14 below raised with it.
  static const char kPowerLetters[] = "?B+WHV????LDRO";
  const int chip = b.chips[x][y];
  const int power = b.powerUps[x][y];
  std::string glyph;
  if (power > 0 && power < 14 && kPowerLetters[power] != '?') {
    // Power-ups 3 and 10 to 13 show only their letter. Others put the colour first: chip 3 with
    // power 1 reads 3B, and chip 0 with power 4 reads ?H.
    const bool colourless = power == 3 || power >= 10;
    glyph = colourless ? std::string(1, kPowerLetters[power]) : (chip > 0 ? std::to_string(chip) : "?") + kPowerLetters[power];
  } else if (chip == -1) {
    glyph = "_";
  } else if (chip == 0) {
    glyph = "?";
  } else {
    glyph = std::to_string(chip);
  }
  return glyph;
}

std::string CellText(const MapBoardData& b, int x, int y) {
  // A cell without a slot ends here, so no marks are shown for it even if the other grids hold
  // values.
  if (!b.slots[x][y]) return ".";
  const IBlockType block = b.blocks[x][y];
  // A blocker takes the place of the chip unless it is a ribbon or a type that contains a chip; in
  // those cases the chip stays visible.
  const bool replaces = block != IBlockType::None && block != IBlockType::Ribbon && !MapData::IsBlockTypeIncludingChip(block);
  std::string cell = replaces ? MapData::GetBlockJsonFormat(block) : ChipGlyph(b, x, y);
  if (replaces && MapData::IsNumberChocolate(block)) cell += "#" + std::to_string(b.inOrder[x][y]);
  if (block == IBlockType::ChocolateJail) cell = "[" + cell + "]";
  const game::BoardPosition p(x, y);
  // A cell with both kinds of generator shows only G*, because the plain one is tested second.
  if (b.dicGeneratorSpecialDropBlock.ContainsKey(p)) cell += "G*";
  else if (b.dicGeneratorDropBlock.ContainsKey(p)) cell += "G";
  switch (b.dropDirection[x][y]) {
    case game::DropDirection::Right: cell += ">"; break;
    case game::DropDirection::Left: cell += "<"; break;
    case game::DropDirection::Up: cell += "^"; break;
    default:
      // Any other direction is left unmarked unless the cell is locked. The lock then adds v here
      // and ! below, so such a cell ends in v!, while a locked cell with a sideways or upward
      // direction gets its arrow and !.
      if (b.dropLock[x][y]) cell += "v";
      break;
  }
  if (b.dropLock[x][y]) cell += "!";
  if (b.jellyTile[x][y]) cell += "j";
  if (b.milkTile[x][y]) cell += "m";
  if (b.rockCandyTile[x][y] > 0) cell += "k" + std::to_string(b.rockCandyTile[x][y]);
  if (b.bringDownGenerator[x][y]) cell += "i";
  if (b.bringDownGoal[x][y]) cell += "o";
  if (b.rail[x][y]) cell += "r";
  if (b.safeObsSlot[x][y]) cell += "s";
  if (b.tunnel[x][y] > 0) cell += "t" + std::to_string(b.tunnel[x][y]);
  if (b.ribbon[x][y] > 0) cell += "n";
  if (b.yarn[x][y]) cell += "y";
  if (b.rescueGinerManSize[x][y] != game::RescueGingerManSize::Null) cell += "x";
  if (b.wallsH[x][y]) cell += "=";
  if (b.wallsV[x][y]) cell += "|";
  return cell;
}

// Fills up on the right and never shortens. The comparison comes first because the sizes are
// unsigned and a plain subtraction would wrap for text longer than width.
std::string Pad(const std::string& s, size_t width) { return s + std::string(width > s.size() ? width - s.size() : 0, ' '); }

}  // namespace

std::string BoardDump::Draw(const MapData& level, int boardIndex) {
  // boardIndex counts from 0 and must name an existing board, as it is not checked here; the
  // heading shows it plus one.
  const MapBoardData& b = level.listBoardData[boardIndex];
  std::string out = "level " + std::to_string(level.gid) + ", board " + std::to_string(boardIndex + 1) + " of " +
                    std::to_string(level.SubMapCount()) + ": goal " + GoalName(level.target) + ", " +
                    std::to_string(level.orgMoveCount) + " moves, stars " + std::to_string(level.scorePoint[0]) + "/" +
                    std::to_string(level.scorePoint[1]) + "/" + std::to_string(level.scorePoint[2]) + ", collect " +
                    level.GetCollectJsonFormat() + "\n";
  out += "colours " + b.GetDropBlockProbJsonFormat();
  // Either end of the road is enough to print it; with both below 0 the board has none.
  if (b.gateEnterX >= 0 || b.gateExitX >= 0) out += ", road " + b.GetRoadJsonFormat();
  if (!b.GetMapParamJsonFormat().empty()) out += ", " + b.GetMapParamJsonFormat();
  out += "\n";

  size_t width = 1;
  // The widest cell sets the width of all columns, so one long blocker code widens the whole grid.
  for (int y = 0; y < MapData::MaxHeight; ++y)
    for (int x = 0; x < MapData::MaxWidth; ++x) width = std::max(width, CellText(b, x, y).size());
  // Three spaces match the row number, space and bar that open each row below, so the column
  // numbers stand over their cells.
  out += "   ";
  for (int x = 0; x < MapData::MaxWidth; ++x) out += " " + Pad(std::to_string(x), width);
  while (out.back() == ' ') out.pop_back();
  out += "\n";
  // Rows are printed from the highest y down, so y grows upwards on the page and row 0 is at the
  // bottom.
  for (int y = MapData::MaxHeight - 1; y >= 0; --y) {
    out += std::to_string(y) + " |";
    for (int x = 0; x < MapData::MaxWidth; ++x) out += " " + Pad(CellText(b, x, y), width);
    while (!out.empty() && out.back() == ' ') out.pop_back();
    out += "\n";
  }
  // Generators that drop only random chips are left out here to keep the list short; their cells
  // still carry G in the grid.
  for (const auto& [pos, gen] : b.dicGeneratorDropBlock)
    if (!gen.IsAllRandomValue()) out += "drop " + gen.GetJsonFormat() + "\n";
  for (const auto& [pos, gen] : b.dicGeneratorSpecialDropBlock) out += "drop " + gen.GetJsonFormat() + "\n";
  if (!b.listMovingSlot.empty()) out += "moving " + b.GetMovingJsonFormat() + "\n";
  if (!b.listRotationSlot.empty()) out += "rotation " + b.GetRotaitonJsonFormat() + "\n";
  return out;
}

std::string BoardDump::Legend() {
  return "chips: ? random, _ none, 1-6 colour; B bomb, H/V line bomb, W rainbow, L candy chip, D bring-down,\n"
         "       R chameleon, O cracker; a blocker that takes the cell shows its code (O13.n#order), [..] jail;\n"
         "       . no slot\n"
         "marks: G generator, G* weighted generator, > < ^ gravity, v! locked down, ! locked, j jelly, m milk,\n"
         "       k1/k2 rock candy, i bring-down entry, o bring-down exit, r rail, s safe, tN tunnel, n ribbon,\n"
         "       y yarn, x rescue figure, = wall above, | wall to the right\n";
}

}  // namespace levels
