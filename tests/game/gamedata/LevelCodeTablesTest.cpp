// The code tables of the level text, read and written both ways.
#include <gtest/gtest.h>

#include "game/gamedata/MapData.h"

using namespace game;

TEST(LevelCodeTablesTest, ChipCodesBothWays) {
  struct Case {
    const char* code;
    ChipType type;
    int colour;
  };
  // A chip code is N, a colour digit from 1 to 6 and an optional kind letter; colourless kinds use
  // digit 0. Each row is checked for kind, colour and writing, so it must hold in both directions.
  const Case cases[] = {
      {"N1", ChipType::SimpleChip, 1},   {"N6", ChipType::SimpleChip, 6},    {"N2B", ChipType::SimpleBomb, 2},
      {"N6B", ChipType::SimpleBomb, 6},  {"N1H", ChipType::HBomb, 1},        {"N5V", ChipType::VBomb, 5},
      {"N0D", ChipType::BringDown, 0},   {"N0W", ChipType::RainbowBomb, 0},  {"N0L", ChipType::CandyChip, 0},
      {"N0R", ChipType::ChamelonChip, 0}, {"N0O", ChipType::OreoCracker, 0}, {"E", ChipType::Empty, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(MapData::GetChipTypeFromString(c.code), c.type);
    EXPECT_EQ(MapData::GetChipColorFromString(c.code), c.colour);
    EXPECT_EQ(MapData::GetChipJsonFormat(c.type, c.colour), c.code);
  }
  // The whole code has to match: N0 has no colour, N7 is past the sixth, N0B is a bomb without a
  // colour, N1BB has a letter too many and n1 is in the wrong case.
  for (const char* unknown : {"", "N", "N0", "N7", "N1X", "N0B", "N1BB", "n1", "R", "0", "N0P"})
    EXPECT_EQ(MapData::GetChipTypeFromString(unknown), ChipType::None) << unknown;
  // Colourless kinds always write 0; None writes "0".
  EXPECT_EQ(MapData::GetChipJsonFormat(ChipType::RainbowBomb, 4), "N0W");
  EXPECT_EQ(MapData::GetChipJsonFormat(ChipType::None, 3), "0");
  // A kind without a letter of its own is written like a simple chip, so its kind cannot be
  // recovered from the text.
  EXPECT_EQ(MapData::GetChipJsonFormat(ChipType::MouseChip, 3), "N3");
}

// The colour is read from the digit after a leading N, whatever the kind letter says. A result of
// 0 can mean no digit, no N or a random colour, while 9 is passed through unchanged.
TEST(LevelCodeTablesTest, ChipColourDigit) {
  EXPECT_EQ(MapData::GetChipColorFromString("N3H"), 3);
  EXPECT_EQ(MapData::GetChipColorFromString("NX"), 0);
  EXPECT_EQ(MapData::GetChipColorFromString("O3"), 0);
  EXPECT_EQ(MapData::GetChipColorFromString("N"), 0);
  EXPECT_EQ(MapData::GetChipColorFromString("N9"), 9);
  // 7 and 8 name no colour: read as random.
  EXPECT_EQ(MapData::GetChipColorFromString("N7"), 0);
  EXPECT_EQ(MapData::GetChipColorFromString("N8H"), 0);
}

TEST(LevelCodeTablesTest, PowerUpsAndChipKindsBothWays) {
  // The index is the power number and the value is the chip kind's number, so power 3 gives kind 4
  // and power 11 gives kind 2.
  const int kinds[] = {1, 3, 0, 4, 6, 7, 0, 0, 0, 0, 11, 2, 12, 13};
  for (int p = 0; p < 14; ++p) {
    const ChipType t = MapData::GetChipTypeFromPower(p);
    EXPECT_EQ(static_cast<int>(t), kinds[p]) << p;
    // These two cannot lead back to p: None also stands for numbers outside the table, and
    // SimpleChip converts to Powerup::None.
    if (t != ChipType::None && t != ChipType::SimpleChip) {
      EXPECT_EQ(static_cast<int>(MapData::ChipTypeToPowerup(t)), p);
    }
  }
  EXPECT_EQ(MapData::GetChipTypeFromPower(-1), ChipType::None);
  EXPECT_EQ(MapData::GetChipTypeFromPower(14), ChipType::None);
  EXPECT_EQ(MapData::ChipTypeToPowerup(ChipType::SimpleChip), Powerup::None);
  EXPECT_EQ(MapData::ChipTypeToPowerup(ChipType::Empty), Powerup::None);
}

TEST(LevelCodeTablesTest, BlockerCodesRead) {
  struct Case {
    const char* code;
    int type;
  };
  // Dotted pieces select a value within a run. O11.6.H3 is 51 + 5 * 3 + 2 = 68, and O13.6 is 69 +
  // 6 = 75. Kinds without pieces ignore extra ones, so O1.9 is still 1. For O8 with T1, the
  // letters G and S pick their own runs and any other letter counts as B, so both H2 and Q2 give
  // 49. An unknown last piece such as X9 is dropped, leaving plain 22.
  const Case cases[] = {
      {"O1", 1},         {"O2.1", 9},        {"O2.3", 11},       {"O3.1", 3},        {"O3.6", 8},
      {"O4", 16},        {"O5", 15},         {"O6", 18},         {"O6.3.2", 18},     {"O7", 17},
      {"O8.H1", 21},     {"O8.H3", 23},      {"O8.H1.C1", 24},   {"O8.H3.C1", 26},   {"O8.H2.B1", 28},
      {"O8.H2.B2", 31},  {"O8.H3.B3", 35},   {"O8.G1.T1", 42},   {"O8.G3.T1", 44},   {"O8.S1.T1", 45},
      {"O8.S3.T1", 47},  {"O8.B1.T1", 48},   {"O8.B3.T1", 50},   {"O8.H2.T1", 49},   {"O8.Q2.T1x", 49},
      {"O8.H2.X9", 22},  {"O8.G2", 22},      {"O9", 36},         {"O10", 39},        {"O11.1.H1", 51},
      {"O11.1.H3", 53},  {"O11.6.H1", 66},   {"O11.6.H3", 68},   {"O12", 40},        {"O13.0", 69},
      {"O13.6", 75},     {"O1.9", 1},
      // Pieces missing, not numbers or out of range read as no blocker.
      {"O2", 0},         {"O2.x", 0},        {"O2.4", 0},        {"O3.0", 0},        {"O8", 0},
      {"O8.H", 0},       {"O8.H4", 0},       {"O11.1", 0},       {"O11.7.H1", 0},    {"O13", 0},
      {"O13.7", 0},      {"O14", 0},         {"", 0},            {"X1", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(static_cast<int>(MapData::GetBlockTypeFromString(c.code)), c.type) << c.code;
}

TEST(LevelCodeTablesTest, EveryBlockerWithACodeReadsBackFromIt) {
  // These values have no text form and write an empty code, which reads back as 0, so they are
  // left out of the round trip. A new blocker needs either a code or an entry here, and a higher
  // loop bound if it comes after 75.
  const int codeless[] = {0, 2, 12, 13, 14, 19, 20, 37, 38, 41};
  for (int v = 0; v <= 75; ++v) {
    const auto type = static_cast<IBlockType>(v);
    const std::string code = MapData::GetBlockJsonFormat(type);
    if (std::find(std::begin(codeless), std::end(codeless), v) != std::end(codeless)) {
      EXPECT_EQ(code, "") << v;
      continue;
    }
    EXPECT_EQ(MapData::GetBlockTypeFromString(code), type) << v << " " << code;
  }
  // The reader also accepts O8.H2.T1 for this value, but the writer uses only the B form.
  EXPECT_EQ(MapData::GetBlockJsonFormat(IBlockType::Digging_HP2_Treasure_G3), "O8.B2.T1");
  EXPECT_EQ(MapData::GetBlockJsonFormat(IBlockType::SpriteDrink_3_HP2), "O11.3.H2");
}

TEST(LevelCodeTablesTest, BlockerQueries) {
  EXPECT_TRUE(MapData::IsNumberChocolate(IBlockType::NumberChocolate));
  EXPECT_TRUE(MapData::IsNumberChocolate(IBlockType::NumberChocolate_6));
  // This is the kind just below the number chocolate run, so it checks the lower edge of the
  // range.
  EXPECT_FALSE(MapData::IsNumberChocolate(IBlockType::SpriteDrink_6_HP3));
  EXPECT_TRUE(MapData::IsBlockTypeIncludingChip(IBlockType::ChocolateJail));
  EXPECT_TRUE(MapData::IsBlockTypeIncludingChip(IBlockType::GreenSlimeChild));
  EXPECT_FALSE(MapData::IsBlockTypeIncludingChip(IBlockType::GreenSlime));
  EXPECT_EQ(MapData::GetBlockLayerNo(IBlockType::ChocolateJail), 2);
  EXPECT_EQ(MapData::GetBlockLayerNo(IBlockType::Crow), 1);
}

TEST(LevelCodeTablesTest, CollectCodes) {
  using C = CollectBlockType;
  // Goal codes have their own meanings: N0B is a goal to make a bomb here, though it is no valid
  // chip. For O2, O11 and O13 the bare code and its numbered forms are the same goal, whereas O8
  // alone is candy and O8.3 is a treasure. A number out of range, as in O2.4 or O11.7, gives Null
  // instead of falling back to the bare code.
  const std::pair<const char*, C> cases[] = {
      {"N1", C::NormalRed},    {"N6", C::NormalPurple},      {"RB", C::RescueGingerMan},   {"N0D", C::BringDown},
      {"B", C::RockCandy},     {"B2", C::RockCandy},         {"O4", C::Crow},              {"O5", C::RescueFriend},
      {"O2", C::Crunky},       {"O2.3", C::Crunky},          {"O1", C::ChocolateJail},     {"J", C::Jelly},
      {"N0R", C::Chameleon},   {"O6", C::PastryBag},         {"O7", C::MagicalCrow},       {"N0B", C::MakeSimpleBomb},
      {"N0H", C::MakeHBomb},   {"N0V", C::MakeVBomb},        {"N0L", C::MakeCandyChip},    {"N0W", C::MakeRainbowChip},
      {"O8", C::DiggingCandy}, {"O8.3", C::DiggingTreasure_G3}, {"O8.1", C::DiggingTreasure_G1}, {"N0O", C::OreoCracker},
      {"O11", C::CarbonatedDrink}, {"O11.6", C::CarbonatedDrink}, {"N0P", C::PocketCandy}, {"O13", C::NumberChocolate},
      {"O13.0", C::NumberChocolate}, {"O13.6", C::NumberChocolate},
      {"", C::Null},           {"N7", C::Null},              {"RBN", C::Null},             {"B3", C::Null},
      {"O2.4", C::Null},       {"O11.7", C::Null},           {"j", C::Null},
  };
  for (const auto& [code, type] : cases)
    EXPECT_EQ(MapDataCollectBlock::GetCollectBlockTypeFromString(code), type) << code;
  MapDataCollectBlock goal{"O2.1", 12};
  EXPECT_EQ(goal.GetJsonFormat(), "O2.1:12");
  EXPECT_EQ(goal.GetCollectBlockType(), C::Crunky);
  // A goal with a zero count or an empty code writes nothing at all, not a code with a zero behind
  // it.
  EXPECT_EQ((MapDataCollectBlock{"N1", 0}).GetJsonFormat(), "");
  EXPECT_EQ((MapDataCollectBlock{"", 5}).GetJsonFormat(), "");
}

TEST(LevelCodeTablesTest, WeightedListSlotsFollowTheFixedCodeOrder) {
  // Slots 0 to 5 are the plain colours, 6 to 17 the H and V bombs, 18 to 23 the simple bombs, and
  // the colourless kinds come last. A valid chip code outside the list, such as N0D, gives -1.
  EXPECT_EQ(MapDataGeneratorSpecialDrop::SlotIndexOfCode("N1"), 0);
  EXPECT_EQ(MapDataGeneratorSpecialDrop::SlotIndexOfCode("N6"), 5);
  EXPECT_EQ(MapDataGeneratorSpecialDrop::SlotIndexOfCode("N1H"), 6);
  EXPECT_EQ(MapDataGeneratorSpecialDrop::SlotIndexOfCode("N6V"), 17);
  EXPECT_EQ(MapDataGeneratorSpecialDrop::SlotIndexOfCode("N1B"), 18);
  EXPECT_EQ(MapDataGeneratorSpecialDrop::SlotIndexOfCode("N0W"), 24);
  EXPECT_EQ(MapDataGeneratorSpecialDrop::SlotIndexOfCode("N0R"), 26);
  EXPECT_EQ(MapDataGeneratorSpecialDrop::SlotIndexOfCode("N0D"), -1);
  // Going from slot to code and back also proves that all 27 codes are distinct, since a repeated
  // code could return only one of its slots.
  for (int i = 0; i < 27; ++i)
    EXPECT_EQ(MapDataGeneratorSpecialDrop::SlotIndexOfCode(MapDataGeneratorSpecialDrop::CodeOfSlot(i)), i);
}
