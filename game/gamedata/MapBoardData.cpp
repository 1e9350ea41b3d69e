// Reading a board record in the level text format.
#include "game/gamedata/MapBoardData.h"

#include <initializer_list>

#include "engine/core/Log.h"
#include "game/foundation/Utils.h"
#include "game/gamedata/LevelText.h"
#include "game/gamedata/LevelTextIssues.h"
#include "game/gamedata/MapData.h"
#include "game/gamedata/PacketGameMapData.h"

namespace game {

namespace {

std::string Cell(int x, int y) { return "cell (" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// A null list means the caller does not want the notes; the readers pass it along unchecked
// because the test is here.
void Note(LevelTextIssues* issues, std::string message) {
  if (issues) issues->add(std::move(message));
}

// For values that were replaced or dropped: these reach the log even when no issue list was given.
void Warn(LevelTextIssues* issues, const std::string& message) {
  engine::Log::warning("level text: " + message);
  Note(issues, message);
}

// Two digits as one number ("05" is 5).
int TwoDigits(std::string_view text, size_t i) { return LevelText::Digit(text, i) * 10 + LevelText::Digit(text, i + 1); }

// Whether the piece has one of the shapes; '#' stands for a digit.
bool Fits(std::string_view piece, std::initializer_list<std::string_view> shapes) {
  // The whole piece must match, so the lengths are compared first. "RBN05.2" fits "RBN##.#", while
  // "RBN5" fits neither ribbon shape.
  for (std::string_view shape : shapes) {
    if (shape.size() != piece.size()) continue;
    bool same = true;
    for (size_t i = 0; same && i < shape.size(); ++i)
      same = shape[i] == '#' ? LevelText::IsDigit(piece, i) : shape[i] == piece[i];
    if (same) return true;
  }
  return false;
}

struct Gravity {
  std::string_view piece;
  DropDirection direction;
  bool locked;
};
// Pieces are compared whole, so "DR" does not catch "DRL" and the order of the rows is free. A
// third letter L marks the locked form: "DRL" is right and locked.
constexpr Gravity kGravityPieces[] = {
    {"DR", DropDirection::Right, false}, {"DL", DropDirection::Left, false}, {"DU", DropDirection::Up, false},
    {"DD", DropDirection::Down, false},  {"DRL", DropDirection::Right, true}, {"DLL", DropDirection::Left, true},
    {"DUL", DropDirection::Up, true},    {"DDL", DropDirection::Down, true},
};

}  // namespace

// The board must be read before the drop lists: its G and GS pieces create the generator entries
// that ReadDrop looks up, and without them every list would be noted as unmarked and skipped.
MapBoardData::MapBoardData(const PacketGameMapData& record, LevelTextIssues* issues) {
  ReadRoad(record.road, issues);
  ReadBoardData(record.board_data, issues);
  ReadMoving(record.moving, issues);
  ReadRotation(record.rotation, issues);
  ReadDropBlockProb(record.drop_block_prob, issues);
  ReadDrop(record.drop, issues);
  ReadMapParam(record.map_param, issues);
}

// Outside the board this reads 0, the same value a random chip has, so the result alone does not
// tell the two apart.
int MapBoardData::GetChip(int x, int y) const { return IsInside(x, y) ? chips[x][y] : 0; }

// Reads the current MapData::main, not this board, and gives 0 while there is none. The sizes of
// the vectors are tested besides widthDig and heightDig, because the declared area may be larger
// than what is stored.
int MapBoardData::GetChipDig(int x, int y) const {
  const MapData* m = MapData::main.get();
  if (!m || x < 0 || y < 0 || x >= m->widthDig || y >= m->heightDig) return 0;
  if (x >= static_cast<int>(m->chipsDig.size()) || y >= static_cast<int>(m->chipsDig[x].size())) return 0;
  return m->chipsDig[x][y];
}

// "05:83" puts the entrance at (0, 5) and the exit at (8, 3). A piece of three or more characters
// leaves its gate as it was, and so does a missing exit piece.
void MapBoardData::ReadRoad(const std::string& text, LevelTextIssues* issues) {
  if (LevelText::IsNothing(text)) return;
  const auto pieces = LevelText::Split(text, ':');
  auto cell = [&](const std::string& piece, int& x, int& y) {
    if (piece.size() >= 3) return;  // the writer's "-1-1" for an unset cell
    if (!LevelText::IsDigit(piece, 0) || !LevelText::IsDigit(piece, 1))
      Note(issues, "road: '" + piece + "' is not two digits");
    x = LevelText::Digit(piece, 0);
    y = LevelText::Digit(piece, 1);
  };
  cell(pieces[0], gateEnterX, gateEnterY);
  if (pieces.size() > 1) cell(pieces[1], gateExitX, gateExitY);
}

// Tokens run row by row: index MaxWidth is the first cell of the second row, (0, 1). With too few
// tokens the remaining cells keep their initial values; surplus tokens are ignored.
void MapBoardData::ReadBoardData(const std::string& text, LevelTextIssues* issues) {
  if (LevelText::IsNothing(text)) return;
  const auto tokens = LevelText::Split(text, ',');
  const size_t cells = static_cast<size_t>(MapData::MaxWidth * MapData::MaxHeight);
  if (tokens.size() != cells)
    Note(issues, "board_data has " + std::to_string(tokens.size()) + " cell tokens, not " + std::to_string(cells));
  for (size_t i = 0; i < std::min(tokens.size(), cells); ++i)
    ReadCellToken(static_cast<int>(i % MapData::MaxWidth), static_cast<int>(i / MapData::MaxWidth), tokens[i], issues);
  // Rails can be judged only after the last token, as a rail may lead to a cell that comes later
  // in the text.
  DropRailsIntoNothing(issues);
}

// The first piece settles the slot and what fills it; the pieces after it add walls, tiles, rails
// and the like. "E:WH:RAIL45" is a slot with chip -1, a horizontal wall and a rail leading to (4,
// 5). next is the index of the first piece not yet used.
void MapBoardData::ReadCellToken(int x, int y, const std::string& token, LevelTextIssues* issues) {
  const auto pieces = LevelText::Split(token, ':');
  const std::string& first = pieces[0];
  if (first == "0") {
    slots[x][y] = false;
    if (pieces.size() > 1) Note(issues, Cell(x, y) + ": '" + token + "' has no slot, the rest is ignored");
    return;
  }
  slots[x][y] = true;
  size_t next = 1;
  if (first == "E") {
    // -1 keeps an "E" cell distinct from 0, which stands for a random chip.
    chips[x][y] = -1;
  } else if (!first.empty() && first[0] == 'N') {
    ReadChipPiece(x, y, first, issues);
  } else if (!first.empty() && first[0] == 'O') {
    const IBlockType type = MapData::GetBlockTypeFromString(first);
    if (type == IBlockType::None) Note(issues, Cell(x, y) + ": unknown blocker '" + first + "'");
    blocks[x][y] = type;
    if (type == IBlockType::PastryBag) {
      // Joined parameters are read first, and this sets both values. Number pieces after the bag
      // then override them: a joined ".2.3" followed by ":4" ends as 4 and 3.
      ReadPastryBagParams(x, y, first);
      // Parameters written as their own pieces after the bag.
      int value = 0;
      // next moves only when a number was read, so a piece of another kind is left for the loop at
      // the end and is not lost.
      if (next < pieces.size() && LevelText::TryParseInt(pieces[next], value)) param1[x][y] = value, ++next;
      if (next < pieces.size() && LevelText::TryParseInt(pieces[next], value)) param2[x][y] = value, ++next;
    }
    if (MapData::IsNumberChocolate(type)) {
      // A piece that is not a number is no order; it is read as the cell piece it is.
      int order = 0;
      if (next < pieces.size() && LevelText::TryParseInt(pieces[next], order)) {
        inOrder[x][y] = order;
        ++next;
      } else {
        Note(issues, Cell(x, y) + ": number chocolate without its order number, read as 0");
      }
    }
  } else if (first != "R") {
    Note(issues, Cell(x, y) + (first.empty() ? ": empty token" : ": unknown first piece '" + first + "'") +
                     ", read as a random chip");
  }
  // Starts past any parameters or order number taken above; otherwise those would be noted as
  // unknown pieces.
  for (; next < pieces.size(); ++next) ReadCellPiece(x, y, pieces[next], issues);
}

void MapBoardData::ReadChipPiece(int x, int y, const std::string& piece, LevelTextIssues* issues) {
  // Tested before the digit check, which would note the '-' as a missing colour.
  if (piece == "N-1") {
    chips[x][y] = 0;
    return;
  }
  if (!LevelText::IsDigit(piece, 1)) Note(issues, Cell(x, y) + ": '" + piece + "' has no colour digit");
  int colour = LevelText::Digit(piece, 1);
  // The colour falls back to random, but reading goes on, so a suffix after it still sets the
  // powerup.
  if (MapData::IsColourDigitOutOfRange(colour)) {
    Warn(issues, Cell(x, y) + ": colour " + std::to_string(colour) + " in '" + piece + "' is out of range, read as random");
    colour = 0;
  }
  chips[x][y] = colour;
  // A piece without a suffix leaves the cell's powerup untouched; an unknown suffix below stores
  // None.
  if (piece.size() < 3) return;
  if (piece.size() > 3) Note(issues, Cell(x, y) + ": '" + piece + "' is longer than a chip code");
  Powerup power = Powerup::None;
  switch (piece[2]) {
    case 'B': power = Powerup::SimpleBomb; break;
    case 'H': power = Powerup::ColorHBomb; break;
    case 'V': power = Powerup::ColorVBomb; break;
    case 'W': power = Powerup::RainbowBomb; break;
    case 'L': power = Powerup::CandyChip; break;
    case 'D': power = Powerup::BringDownObject; break;
    case 'R': power = Powerup::Chameleon; break;
    case 'O': power = Powerup::OreoCracker; break;
    default: Note(issues, Cell(x, y) + ": unknown chip suffix in '" + piece + "'"); break;
  }
  powerUps[x][y] = static_cast<int>(power);
}

void MapBoardData::ReadPastryBagParams(int x, int y, const std::string& joined) {
  // numbers[0] is the blocker code itself, so the parameters start at index 1. A missing or
  // unreadable one becomes 0.
  const auto numbers = LevelText::Split(joined, '.');
  param1[x][y] = numbers.size() > 1 ? LevelText::ParseInt(numbers[1]) : 0;
  param2[x][y] = numbers.size() > 2 ? LevelText::ParseInt(numbers[2]) : 0;
}

// The order of the prefix tests matters: "RBN05" also starts with "RB" and would be taken for a
// rescue size if that came first. A piece of the wrong shape is noted but still read, with absent
// digits as 0. Pieces apply in text order, so a later one of the same kind overwrites the
// single-valued fields.
void MapBoardData::ReadCellPiece(int x, int y, const std::string& piece, LevelTextIssues* issues) {
  auto starts = [&](std::string_view prefix) { return LevelText::StartsWith(piece, prefix); };
  auto shaped = [&](std::string_view text, std::initializer_list<std::string_view> shapes, const char* form) {
    if (!Fits(text, shapes)) Note(issues, Cell(x, y) + ": '" + piece + "' is not " + form);
  };
  if (starts("RBN")) {
    shaped(piece, {"RBN##", "RBN##.#"}, "RBN, two digits and an optional .digit");
    ribbon[x][y] = TwoDigits(piece, 3);
    // Seven characters is the form with a knot: "RBN05.2" gives ribbon 5 and knot 2.
    if (piece.size() == 7) knot[x][y] = LevelText::Digit(piece, 6);
  } else if (starts("RB")) {
    const RescueGingerManSize size = Utils::GetRescueGingerManSize(LevelText::Digit(piece, 2), LevelText::Digit(piece, 3));
    if (size == RescueGingerManSize::Null || piece.size() != 4) Note(issues, Cell(x, y) + ": '" + piece + "' is not a rescue size");
    if (size != RescueGingerManSize::Null) rescueGinerManSize[x][y] = size;
  } else if (starts("YARN")) {
    shaped(piece, {"YARN", "YARN.#"}, "YARN with an optional .digit");
    yarn[x][y] = true;
    if (piece.size() == 6) clothButton[x][y] = LevelText::Digit(piece, 5);
  } else if (starts("RAIL")) {
    std::string_view rail = piece;
    if (rail.size() > 4 && rail.ends_with("SAFE")) {  // the older form kept SAFE in the rail piece
      safeObsSlot[x][y] = true;
      // The suffix must go before the shape and length tests. "RAIL4512SAFE" becomes "RAIL4512":
      // next cell (4, 5), image 12, and the cell marked safe.
      rail.remove_suffix(4);
    }
    shaped(rail, {"RAIL##", "RAIL####"}, "RAIL and two or four digits");
    SetRailNextPosition(x, y, LevelText::Digit(rail, 4), LevelText::Digit(rail, 5));
    if (rail.size() == 8) railImage[x][y] = TwoDigits(rail, 6);
  } else if (starts("TN")) {
    int number = 0;
    // The number may have several digits, so "TN12" is tunnel 12. An unreadable one is noted and
    // stored as 0.
    if (!LevelText::TryParseInt(LevelText::From(piece, 2), number)) Note(issues, Cell(x, y) + ": '" + piece + "' has no tunnel number");
    tunnel[x][y] = number;
  } else if (piece == "SAFE") {
    safeObsSlot[x][y] = true;
  } else if (piece == "MK") {
    milkTile[x][y] = true;
  } else if (piece == "WH") {
    wallsH[x][y] = true;
  } else if (piece == "WV") {
    wallsV[x][y] = true;
  } else if (piece == "G") {
    // Marks the cell as a generator; its contents come later from the separate drop text, matched
    // by position.
    AddGeneratorDropList(BoardPosition(x, y));
  } else if (piece == "GS") {
    AddGeneratorSpecialDropList(BoardPosition(x, y));
  } else if (piece == "J") {
    jellyTile[x][y] = true;
  } else if (piece == "B1" || piece == "B2") {
    rockCandyTile[x][y] = piece[1] - '0';
  } else if (piece == "BDS") {
    bringDownGenerator[x][y] = true;
  } else if (piece == "BDE") {
    bringDownGoal[x][y] = true;
  } else if (!piece.empty() && piece[0] == 'O') {
    const IBlockType type = MapData::GetBlockTypeFromString(piece);
    // Returns before the store, so an unknown blocker here does not erase one set by an earlier
    // piece. A known one replaces it.
    if (type == IBlockType::None) {
      Note(issues, Cell(x, y) + ": unknown blocker '" + piece + "'");
      return;
    }
    blocks[x][y] = type;
    if (type == IBlockType::PastryBag) ReadPastryBagParams(x, y, piece);
  } else {
    for (const auto& g : kGravityPieces) {
      if (piece == g.piece) {
        dropDirection[x][y] = g.direction;
        dropLock[x][y] = g.locked;
        return;
      }
    }
    Note(issues, Cell(x, y) + ": unknown piece '" + piece + "'");
  }
}

// Only the target's slot is tested, so one pass is enough: a rail into a cell that merely lost its
// own rail stays.
void MapBoardData::DropRailsIntoNothing(LevelTextIssues* issues) {
  std::vector<BoardPosition> broken;
  for (const auto& [from, to] : dicRailNextPosition)
    if (!GetSlot(to.x, to.y)) broken.push_back(from);
  // Removal waits for a second loop so that the rail map is not changed while it is being
  // iterated.
  for (const auto& from : broken) {
    const BoardPosition to = *dicRailNextPosition.TryGet(from);
    Warn(issues, Cell(from.x, from.y) + ": rail leads to (" + std::to_string(to.x) + ", " + std::to_string(to.y) +
                     "), which has no slot; the rail ends before it");
    RemoveRail(from.x, from.y);
  }
}

// "1234:32" moves from (1, 2) to (3, 4) with width 3 and height 2. Empty groups, such as one after
// a trailing comma, are skipped without a note.
void MapBoardData::ReadMoving(const std::string& text, LevelTextIssues* issues) {
  if (LevelText::IsNothing(text)) return;
  for (const auto& group : LevelText::Split(text, ',')) {
    if (group.empty()) continue;
    const auto parts = LevelText::Split(group, ':');
    if (parts.size() != 2 || parts[0].size() != 4 || parts[1].size() != 2) {
      Note(issues, "moving: '" + group + "' is not four digits, ':' and two digits");
      // Only a missing or extra ':' part drops the group. Parts of the wrong length are still
      // read, with absent digits as 0 and surplus characters ignored.
      if (parts.size() != 2) continue;
    }
    MapDataMovingSlot m;
    m.startX = LevelText::Digit(parts[0], 0);
    m.startY = LevelText::Digit(parts[0], 1);
    m.targetX = LevelText::Digit(parts[0], 2);
    m.targetY = LevelText::Digit(parts[0], 3);
    m.width = LevelText::Digit(parts[1], 0);
    m.height = LevelText::Digit(parts[1], 1);
    listMovingSlot.push_back(std::move(m));
  }
}

// "44:3C" is centre (4, 4), size 3, clockwise. As in ReadMoving, a group with two parts is kept
// even when their lengths are wrong.
void MapBoardData::ReadRotation(const std::string& text, LevelTextIssues* issues) {
  if (LevelText::IsNothing(text)) return;
  for (const auto& group : LevelText::Split(text, ',')) {
    if (group.empty()) continue;
    const auto parts = LevelText::Split(group, ':');
    if (parts.size() != 2 || parts[0].size() != 2 || parts[1].size() != 2) {
      Note(issues, "rotation: '" + group + "' is not two digits, ':', a digit and a letter");
      if (parts.size() != 2) continue;
    }
    MapDataRotationSlot r;
    r.centerX = LevelText::Digit(parts[0], 0);
    r.centerY = LevelText::Digit(parts[0], 1);
    r.size = LevelText::Digit(parts[1], 0);
    // The length is tested before the letter is read. Anything but an upper-case C counts as not
    // clockwise.
    r.isClockwork = parts[1].size() > 1 && parts[1][1] == 'C';
    // Set for even sizes: 2 gives true, 3 gives false. A size digit that could not be read is 0
    // and so gives true.
    r.isGrid = r.size % 2 == 0;
    listRotationSlot.push_back(std::move(r));
  }
}

void MapBoardData::ReadDropBlockProb(const std::string& text, LevelTextIssues* issues) {
  if (LevelText::IsNothing(text)) return;
  const auto weights = LevelText::Split(text, ',');
  if (weights.size() > dropBlockProb.size()) Note(issues, "drop_block_prob: weights beyond the sixth are ignored");
  if (weights.size() < dropBlockProb.size())
    Note(issues, "drop_block_prob: only " + std::to_string(weights.size()) + " weights; the other colours keep 25, 25, 25, 25, 0, 0");
  for (size_t i = 0; i < std::min(weights.size(), dropBlockProb.size()); ++i) {
    int w = 0;
    if (!LevelText::TryParseInt(weights[i], w)) Note(issues, "drop_block_prob: '" + weights[i] + "' is not a number, read as 0");
    // A weight that is present but unreadable becomes 0; only weights absent from the end of the
    // list keep their defaults. "30,30,20,20" changes the first four and leaves the last two.
    dropBlockProb[i] = w;
  }
}

void MapBoardData::ReadDrop(const std::string& text, LevelTextIssues* issues) {
  if (LevelText::IsNothing(text)) return;
  for (const auto& token : LevelText::Split(text, ',')) {
    // Three characters hold at most the position and its separator, or a bare "GS|", so there is
    // no entry to read.
    if (token.size() <= 3) continue;
    if (LevelText::StartsWith(token, "GS|")) ReadSpecialDropList(token, issues);
    else ReadDropList(token, issues);
  }
}

// The token is two position digits, one separator and codes from index 3 on: "45|" opens the list
// of cell (4, 5).
void MapBoardData::ReadDropList(const std::string& token, LevelTextIssues* issues) {
  const BoardPosition pos(LevelText::Digit(token, 0), LevelText::Digit(token, 1));
  MapDataGeneratorDrop* gen = dicGeneratorDropBlock.TryGet(pos);
  if (!gen) {
    Note(issues, "drop: '" + token + "' is for " + Cell(pos.x, pos.y) + ", which is not marked G");
    return;
  }
  const auto codes = LevelText::Split(LevelText::From(token, 3), ':');
  if (codes.size() > gen->dropBlocks.size()) Note(issues, "drop: '" + token + "' has more than 7 entries");
  for (size_t j = 0; j < std::min(codes.size(), gen->dropBlocks.size()); ++j) {
    // "0" leaves its entry as it was but still takes up a place, so the codes after it keep their
    // positions in the list.
    if (codes[j] == "0") continue;
    auto& entry = gen->dropBlocks[j];
    entry.chipType = MapData::GetChipTypeFromString(codes[j]);
    entry.chipColor = MapData::GetChipColorFromString(codes[j]);
    if (entry.chipType == ChipType::None) Note(issues, "drop: unknown chip code '" + codes[j] + "' in '" + token + "'");
  }
}

// After "GS|" come the two position digits at 3 and 4, a separator, and the weighted entries from
// index 6, as in "GS|45|".
void MapBoardData::ReadSpecialDropList(const std::string& token, LevelTextIssues* issues) {
  const BoardPosition pos(LevelText::Digit(token, 3), LevelText::Digit(token, 4));
  MapDataGeneratorSpecialDrop* gen = dicGeneratorSpecialDropBlock.TryGet(pos);
  if (!gen) {
    Note(issues, "drop: '" + token + "' is for " + Cell(pos.x, pos.y) + ", which is not marked GS");
    return;
  }
  for (const auto& entry : LevelText::Split(LevelText::From(token, 6), ':')) {
    const size_t dash = entry.find('-');
    const std::string code = entry.substr(0, dash);
    // The code, not the place in the text, picks the entry to fill. The order of the text is
    // therefore free, and a repeated code overwrites the earlier weight.
    const int slot = MapDataGeneratorSpecialDrop::SlotIndexOfCode(code);
    if (slot < 0) {
      Note(issues, "drop: '" + code + "' in '" + token + "' has no slot in a weighted list");
      continue;
    }
    int weight = 0;
    // The missing dash is tested first: npos + 1 wraps to 0, and the whole entry would be parsed
    // as the weight. Without a dash, code above is the whole entry.
    if (dash == std::string::npos || !LevelText::TryParseInt(entry.substr(dash + 1), weight))
      Note(issues, "drop: '" + entry + "' in '" + token + "' has no weight, read as 0");
    auto& b = gen->dropBlocks[slot];
    b.chipType = MapData::GetChipTypeFromString(code);
    b.chipColor = MapData::GetChipColorFromString(code);
    b.prob = weight;
  }
}

// "Tutorial:2,3,5,3" sets the points (2, 3) and (5, 3). Text between "Tutorial" and the colon is
// not looked at, and with several such items the last valid one wins.
void MapBoardData::ReadMapParam(const std::string& text, LevelTextIssues* issues) {
  if (LevelText::IsNothing(text)) return;
  for (const auto& item : LevelText::Split(text, '/')) {
    if (!LevelText::StartsWith(item, "Tutorial")) {
      if (!item.empty()) Note(issues, "map_param: '" + item + "' ignored");
      continue;
    }
    const auto parts = LevelText::Split(item, ':');
    // A wrong number of ':' parts yields an empty list, so the single count test below catches
    // both kinds of bad shape.
    const auto numbers = parts.size() == 2 ? LevelText::Split(parts[1], ',') : std::vector<std::string>{};
    if (numbers.size() != 4) {
      Note(issues, "map_param: '" + item + "' is not Tutorial:x,y,x,y");
      continue;
    }
    tutorial1X = LevelText::ParseInt(numbers[0]);
    tutorial1Y = LevelText::ParseInt(numbers[1]);
    tutorial2X = LevelText::ParseInt(numbers[2]);
    tutorial2Y = LevelText::ParseInt(numbers[3]);
  }
}

}  // namespace game
