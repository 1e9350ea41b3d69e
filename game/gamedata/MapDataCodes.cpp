// The code tables of the level text: chips, power-ups and blockers.
#include <array>

#include "engine/core/Log.h"
#include "game/gamedata/LevelText.h"
#include "game/gamedata/MapData.h"

namespace game {

namespace {

// 0 is left out on purpose: codes such as "N0D" have no colour and are matched whole before this
// test is used.
bool IsColourChar(char c) { return c >= '1' && c <= '6'; }

// The number of a code piece inside [lo, hi], or nullopt.
std::optional<int> NumberIn(std::string_view text, int lo, int hi) {
  int n = 0;
  if (!LevelText::TryParseInt(text, n) || n < lo || n > hi) return std::nullopt;
  return n;
}

// Does no range check; the callers limit their numbers first. The block codes depend on the
// numeric values of IBlockType, so renumbering that enum breaks both reading and writing.
IBlockType BlockAt(int value) { return static_cast<IBlockType>(value); }

// Reads "O8" codes, where the second piece is a letter with a level from 1 to 3 and an optional
// third piece picks a group of three values. "O8.H2.C1" gives 23 + 2 = 25.
IBlockType DiggingFromPieces(const std::vector<std::string>& pieces) {
  if (pieces.size() < 2 || pieces[1].empty()) return IBlockType::None;
  const char letter = pieces[1][0];
  auto n = NumberIn(LevelText::From(pieces[1], 1), 1, 3);
  if (!n) return IBlockType::None;
  if (pieces.size() == 2) return BlockAt(20 + *n);
  const std::string& third = pieces[2];
  if (third == "C1") return BlockAt(23 + *n);
  if (third == "B1") return BlockAt(26 + *n);
  if (third == "B2") return BlockAt(29 + *n);
  if (third == "B3") return BlockAt(32 + *n);
  if (LevelText::StartsWith(third, "T1")) {
    // Only with a "T1" piece does the letter matter. G and S have their own groups and any other
    // letter falls into the last one, so "O8.B3.T1" gives 50.
    if (letter == 'G') return BlockAt(41 + *n);
    if (letter == 'S') return BlockAt(44 + *n);
    return BlockAt(47 + *n);
  }
  // An unknown third piece is ignored and the block is read as the plain one of that level.
  return BlockAt(20 + *n);
}

IBlockType SpriteDrinkFromPieces(const std::vector<std::string>& pieces) {
  if (pieces.size() < 3) return IBlockType::None;
  auto k = NumberIn(pieces[1], 1, 6);
  auto n = NumberIn(LevelText::From(pieces[2], 1), 1, 3);
  if (!k || !n) return IBlockType::None;
  // Each kind takes three consecutive values, from 51 for kind 1, level 1 up to 68 for kind 6,
  // level 3. "O11.2.H3" gives 47 + 6 + 3 = 56.
  return BlockAt(47 + 3 * *k + *n);
}

// The base is one below the first value when lo is 1, so "O2.1" gives 8 + 1 = 9. "O13" counts from
// 0, and its base 69 is itself the first value.
IBlockType NumberedFromPieces(const std::vector<std::string>& pieces, int base, int lo, int hi) {
  if (pieces.size() < 2) return IBlockType::None;
  auto n = NumberIn(pieces[1], lo, hi);
  return n ? BlockAt(base + *n) : IBlockType::None;
}

}  // namespace

ChipType MapData::GetChipTypeFromString(std::string_view code) {
  if (code == "E") return ChipType::Empty;
  if (code == "N0D") return ChipType::BringDown;
  if (code == "N0W") return ChipType::RainbowBomb;
  if (code == "N0L") return ChipType::CandyChip;
  if (code == "N0R") return ChipType::ChamelonChip;
  if (code == "N0O") return ChipType::OreoCracker;
  // Colourless codes were handled above, so what remains must be N, a colour from 1 to 6 and at
  // most one suffix letter. "N3" is a simple chip and "N3H" an HBomb.
  if (code.size() < 2 || code.size() > 3 || code[0] != 'N' || !IsColourChar(code[1])) return ChipType::None;
  if (code.size() == 2) return ChipType::SimpleChip;
  switch (code[2]) {
    case 'B': return ChipType::SimpleBomb;
    case 'H': return ChipType::HBomb;
    case 'V': return ChipType::VBomb;
    default: return ChipType::None;
  }
}

// Returns 0 for codes that don't start with N and for the digits 7 and 8, which are also logged.
// The suffix plays no part: "N3H" gives 3.
int MapData::GetChipColorFromString(std::string_view code) {
  if (code.size() < 2 || code[0] != 'N') return 0;
  const int digit = LevelText::Digit(code, 1);
  if (IsColourDigitOutOfRange(digit)) {
    engine::Log::warning("level text: colour " + std::to_string(digit) + " in '" + std::string(code) +
                         "' is out of range, read as random");
    return 0;
  }
  return digit;
}

// Counterpart of GetChipTypeFromString and GetChipColorFromString. An HBomb with chipID 3 becomes
// "N3H", while colourless types write 0 whatever chipID is, because the reader knows them only in
// that form.
std::string MapData::GetChipJsonFormat(ChipType chipType, int chipID) {
  if (chipType == ChipType::Empty) return "E";
  if (chipType == ChipType::None) return "0";
  const char* suffix = "";
  bool colourless = false;
  switch (chipType) {
    case ChipType::BringDown: suffix = "D", colourless = true; break;
    case ChipType::SimpleBomb: suffix = "B"; break;
    case ChipType::RainbowBomb: suffix = "W", colourless = true; break;
    case ChipType::HBomb: suffix = "H"; break;
    case ChipType::VBomb: suffix = "V"; break;
    case ChipType::CandyChip: suffix = "L", colourless = true; break;
    case ChipType::ChamelonChip: suffix = "R", colourless = true; break;
    case ChipType::OreoCracker: suffix = "O", colourless = true; break;
    default: break;
  }
  return "N" + std::to_string(colourless ? 0 : chipID) + suffix;
}

ChipType MapData::GetChipTypeFromPower(int power) {
  // The index is the power and the entry is the numeric value of a ChipType, so changing that
  // enum's numbers changes this mapping too. Power 3, for example, gives the type with value 4.
  static constexpr std::array<int, 14> kTypes = {1, 3, 0, 4, 6, 7, 0, 0, 0, 0, 11, 2, 12, 13};
  if (power < 0 || power >= static_cast<int>(kTypes.size())) return ChipType::None;
  return static_cast<ChipType>(kTypes[power]);
}

Powerup MapData::ChipTypeToPowerup(ChipType type) {
  switch (type) {
    case ChipType::BringDown: return Powerup::BringDownObject;
    case ChipType::SimpleBomb: return Powerup::SimpleBomb;
    case ChipType::RainbowBomb: return Powerup::RainbowBomb;
    case ChipType::HBomb: return Powerup::ColorHBomb;
    case ChipType::VBomb: return Powerup::ColorVBomb;
    case ChipType::CandyChip: return Powerup::CandyChip;
    case ChipType::ChamelonChip: return Powerup::Chameleon;
    case ChipType::OreoCracker: return Powerup::OreoCracker;
    default: return Powerup::None;
  }
}

IBlockType MapData::GetBlockTypeFromString(std::string_view code) {
  const std::vector<std::string> pieces = LevelText::Split(code, '.');
  // Needs Split to return at least one piece, even for an empty code. Comparing the whole head
  // keeps "O1" apart from "O10" to "O13".
  const std::string& head = pieces[0];
  if (head == "O1") return IBlockType::ChocolateJail;
  if (head == "O4") return IBlockType::Crow;
  if (head == "O5") return IBlockType::RescueFriend;
  if (head == "O6") return IBlockType::PastryBag;
  if (head == "O7") return IBlockType::MagicalCrow;
  if (head == "O9") return IBlockType::GreenSlime;
  if (head == "O10") return IBlockType::MilkCarton;
  if (head == "O12") return IBlockType::Pocket;
  if (head == "O2") return NumberedFromPieces(pieces, 8, 1, 3);
  if (head == "O3") return NumberedFromPieces(pieces, 2, 1, 6);
  if (head == "O13") return NumberedFromPieces(pieces, 69, 0, 6);
  if (head == "O8") return DiggingFromPieces(pieces);
  if (head == "O11") return SpriteDrinkFromPieces(pieces);
  return IBlockType::None;
}

// The reverse of GetBlockTypeFromString. The ranges below mirror the bases used there, so a new
// block group has to be added in both places.
std::string MapData::GetBlockJsonFormat(IBlockType type) {
  const int v = static_cast<int>(type);
  switch (type) {
    case IBlockType::ChocolateJail: return "O1";
    case IBlockType::Crow: return "O4";
    case IBlockType::RescueFriend: return "O5";
    case IBlockType::PastryBag: return "O6";
    case IBlockType::MagicalCrow: return "O7";
    case IBlockType::GreenSlime: return "O9";
    case IBlockType::MilkCarton: return "O10";
    case IBlockType::Pocket: return "O12";
    default: break;
  }
  auto n = [](int value) { return std::to_string(value); };
  if (v >= 3 && v <= 8) return "O3." + n(v - 2);
  if (v >= 9 && v <= 11) return "O2." + n(v - 8);
  // The plain digging blocks keep only their level, so "O8.G2" is read as 22 and written back as
  // "O8.H2".
  if (v >= 21 && v <= 23) return "O8.H" + n(v - 20);
  if (v >= 24 && v <= 26) return "O8.H" + n(v - 23) + ".C1";
  if (v >= 27 && v <= 29) return "O8.H" + n(v - 26) + ".B1";
  if (v >= 30 && v <= 32) return "O8.H" + n(v - 29) + ".B2";
  if (v >= 33 && v <= 35) return "O8.H" + n(v - 32) + ".B3";
  if (v >= 42 && v <= 44) return "O8.G" + n(v - 41) + ".T1";
  if (v >= 45 && v <= 47) return "O8.S" + n(v - 44) + ".T1";
  if (v >= 48 && v <= 50) return "O8.B" + n(v - 47) + ".T1";
  // Undoes the packing in SpriteDrinkFromPieces: for 56, 8 / 3 gives kind 2 and 8 % 3 + 1 gives
  // level 3, so the code is "O11.2.H3".
  if (v >= 51 && v <= 68) return "O11." + n((v - 48) / 3) + ".H" + n((v - 48) % 3 + 1);
  if (v >= 69 && v <= 75) return "O13." + n(v - 69);
  // Reached by values that have no code; the caller gets an empty string.
  return {};
}

bool MapData::IsNumberChocolate(IBlockType type) {
  const int v = static_cast<int>(type);
  // The same seven values that "O13.0" to "O13.6" are read into.
  return v >= 69 && v <= 75;
}

bool MapData::IsBlockTypeIncludingChip(IBlockType type) {
  return type == IBlockType::ChocolateJail || type == IBlockType::GreenSlimeChild;
}

int MapData::GetBlockLayerNo(IBlockType type) { return IsBlockTypeIncludingChip(type) ? 2 : 1; }

}  // namespace game
