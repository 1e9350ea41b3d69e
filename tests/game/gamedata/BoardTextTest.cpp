// The board record text: reading every piece, writing it back, and read-write-read being the identity.
#include <gtest/gtest.h>

#include <random>

#include "game/gamedata/LevelTextIssues.h"
#include "game/gamedata/MapBoardDataDiff.h"
#include "LevelTestSupport.h"
#include "support/LogCapture.h"

using namespace game;
using level_test::BoardRecord;
using level_test::BoardText;
using level_test::Cells;
using testing_support::LogCapture;

namespace {

MapBoardData ReadBoard(const std::string& boardData) { return MapBoardData(BoardRecord(boardData)); }

// The goal matters because the bring-down pieces BDS and BDE are written only for some goals;
// Score leaves them out.
std::string Token(const MapBoardData& b, int x, int y, GoalTarget goal = GoalTarget::Score) {
  return b.GetSlotInfoJsonFormat(x, y, goal);
}

// Read, write with the level's goal, read again: every carried field is unchanged and so is the text.
void ExpectRoundtrip(const PacketGameMapData& record, GoalTarget goal) {
  // The input text itself is not compared with the written one, since older spellings are written
  // back in the current form. What must hold is that the fields survive and that a second write
  // gives the same record.
  const MapBoardData first(record);
  const PacketGameMapData written(record.gid, record.mid, goal, first);
  const MapBoardData second(written);
  EXPECT_EQ(MapBoardDataDiff::Compare(first, second), std::vector<std::string>{});
  EXPECT_EQ(PacketGameMapData(record.gid, record.mid, goal, second), written);
}

}  // namespace

TEST(BoardTextTest, EmptyOrNullBoardDataGivesTheDefaultBoard) {
  for (const char* text : {"", "NULL"}) {
    const MapBoardData b = ReadBoard(text);
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y) {
        EXPECT_TRUE(b.slots[x][y]);
        // 0 is what a plain R reads as: a slot whose colour is still to be drawn when the board is
        // prepared.
        EXPECT_EQ(b.chips[x][y], 0);
      }
    EXPECT_EQ(b.dropBlockProb, (std::array<int, 6>{25, 25, 25, 25, 0, 0}));
    EXPECT_EQ(b.gateEnterX, -1);
    EXPECT_EQ(b.tutorial1X, -1);
  }
}

TEST(BoardTextTest, NullInEveryFieldMeansNothing) {
  PacketGameMapData r;
  // Here NULL stands in all seven text fields at once, and none of them may lead to a report.
  r.board_data = r.drop = r.drop_block_prob = r.map_param = r.moving = r.road = r.rotation = "NULL";
  LevelTextIssues issues;
  const MapBoardData b(r, &issues);
  EXPECT_TRUE(issues.empty()) << issues.messages().front();
  EXPECT_EQ(b.gateEnterX, -1);
  EXPECT_TRUE(b.listMovingSlot.empty());
  EXPECT_TRUE(b.listRotationSlot.empty());
  EXPECT_EQ(b.dropBlockProb[0], 25);
}

TEST(BoardTextTest, FirstPieceOfACell) {
  struct Case {
    const char* token;
    bool slot;
    int chip;
    Powerup power;
    IBlockType block;
  };
  // Colours are 1-based at this stage. A chip of 0 leaves the colour open, while -1 from E means
  // the cell is empty. An unknown blocker such as O99 gives no blocker, and a negative colour
  // counts as 0.
  const Case cases[] = {
      {"0", false, 0, Powerup::None, IBlockType::None},
      {"0:J:WH", false, 0, Powerup::None, IBlockType::None},
      {"E", true, -1, Powerup::None, IBlockType::None},
      {"R", true, 0, Powerup::None, IBlockType::None},
      {"", true, 0, Powerup::None, IBlockType::None},
      {"N3", true, 3, Powerup::None, IBlockType::None},
      {"N-1", true, 0, Powerup::None, IBlockType::None},
      {"N4B", true, 4, Powerup::SimpleBomb, IBlockType::None},
      {"N2H", true, 2, Powerup::ColorHBomb, IBlockType::None},
      {"N6V", true, 6, Powerup::ColorVBomb, IBlockType::None},
      {"N0W", true, 0, Powerup::RainbowBomb, IBlockType::None},
      {"N0L", true, 0, Powerup::CandyChip, IBlockType::None},
      {"N0D", true, 0, Powerup::BringDownObject, IBlockType::None},
      {"N0R", true, 0, Powerup::Chameleon, IBlockType::None},
      {"N0O", true, 0, Powerup::OreoCracker, IBlockType::None},
      {"O4", true, 0, Powerup::None, IBlockType::Crow},
      {"O2.3", true, 0, Powerup::None, IBlockType::Crunky_HP3},
      {"O99", true, 0, Powerup::None, IBlockType::None},
      {"N9", true, 9, Powerup::None, IBlockType::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token);
    const MapBoardData b = ReadBoard(BoardText({{{4, 2}, c.token}}));
    EXPECT_EQ(b.slots[4][2], c.slot);
    EXPECT_EQ(b.chips[4][2], c.chip);
    EXPECT_EQ(b.powerUps[4][2], static_cast<int>(c.power));
    EXPECT_EQ(b.blocks[4][2], c.block);
    // Only the token 0:J:WH carries these pieces. They must have no effect, because a cell without
    // a slot ends at its 0.
    EXPECT_FALSE(b.jellyTile[4][2]);
    EXPECT_FALSE(b.wallsH[4][2]);
  }
}

TEST(BoardTextTest, TokensAreReadBottomRowFirstXFastest) {
  // The token index is y * 9 + x, so (8, 0) is token 8, (0, 1) is token 9 and (8, 8) is token 80,
  // the last one.
  const MapBoardData b = ReadBoard(BoardText({{{0, 0}, "N1"}, {{8, 0}, "N2"}, {{0, 1}, "N3"}, {{8, 8}, "N4"}}));
  EXPECT_EQ(b.chips[0][0], 1);
  EXPECT_EQ(b.chips[8][0], 2);
  EXPECT_EQ(b.chips[0][1], 3);
  EXPECT_EQ(b.chips[8][8], 4);
  // The writer uses the same order: (0, 0) comes first, then its neighbour to the right.
  EXPECT_EQ(b.GetBoardJsonFormat(GoalTarget::Score).substr(0, 5), "N1,R,");
}

TEST(BoardTextTest, LaterPiecesOfACell) {
  const MapBoardData b = ReadBoard(BoardText({
      {{0, 0}, "N3H:G:DRL:J"},
      {{1, 0}, "O13.2:3"},
      {{2, 0}, "N2:O1:RAIL4501"},
      {{3, 0}, "R:RBN05.2:YARN.3:TN4:SAFE:MK:WH:WV"},
      {{4, 0}, "R:RB24:B2:GS"},
      {{5, 0}, "R:RBN12:YARN:B1:DU"},
      {{6, 0}, "R:BDS:G"},
      {{7, 0}, "R:BDE:DDL"},
  }));
  EXPECT_EQ(b.powerUps[0][0], static_cast<int>(Powerup::ColorHBomb));
  EXPECT_TRUE(b.dicGeneratorDropBlock.ContainsKey(BoardPosition(0, 0)));
  // In DRL the second letter is the direction and the final L the lock.
  EXPECT_EQ(b.dropDirection[0][0], DropDirection::Right);
  EXPECT_TRUE(b.dropLock[0][0]);
  EXPECT_TRUE(b.jellyTile[0][0]);

  EXPECT_EQ(b.blocks[1][0], IBlockType::NumberChocolate_2);
  // The order of a number chocolate is a piece of its own after the blocker, not part of the
  // blocker code.
  EXPECT_EQ(b.inOrder[1][0], 3);

  // The jail keeps the chip under it, so both N2 and O1 have an effect on this cell.
  EXPECT_EQ(b.chips[2][0], 2);
  EXPECT_EQ(b.blocks[2][0], IBlockType::ChocolateJail);
  EXPECT_TRUE(b.rail[2][0]);
  // RAIL4501 splits into the next cell 45 and the two-digit picture 01.
  EXPECT_EQ(*b.dicRailNextPosition.TryGet(BoardPosition(2, 0)), BoardPosition(4, 5));
  EXPECT_EQ(b.railImage[2][0], 1);

  // RBN05.2 has a two-digit ribbon and, after the dot, the knot.
  EXPECT_EQ(b.ribbon[3][0], 5);
  EXPECT_EQ(b.knot[3][0], 2);
  EXPECT_TRUE(b.yarn[3][0]);
  EXPECT_EQ(b.clothButton[3][0], 3);
  EXPECT_EQ(b.tunnel[3][0], 4);
  EXPECT_TRUE(b.safeObsSlot[3][0] && b.milkTile[3][0] && b.wallsH[3][0] && b.wallsV[3][0]);

  // Prefix clashes: RB is not RBN, GS is not G, B1/B2 are not BDS/BDE.
  EXPECT_EQ(b.rescueGinerManSize[4][0], RescueGingerManSize::Size2x4);
  EXPECT_EQ(b.ribbon[4][0], 0);
  EXPECT_EQ(b.rockCandyTile[4][0], 2);
  EXPECT_TRUE(b.dicGeneratorSpecialDropBlock.ContainsKey(BoardPosition(4, 0)));
  EXPECT_FALSE(b.dicGeneratorDropBlock.ContainsKey(BoardPosition(4, 0)));
  EXPECT_EQ(b.ribbon[5][0], 12);
  EXPECT_EQ(b.knot[5][0], 0);
  EXPECT_EQ(b.rescueGinerManSize[5][0], RescueGingerManSize::Null);
  // YARN without a number sets the yarn but leaves the button at 0.
  EXPECT_EQ(b.clothButton[5][0], 0);
  EXPECT_EQ(b.rockCandyTile[5][0], 1);
  EXPECT_EQ(b.dropDirection[5][0], DropDirection::Up);
  EXPECT_TRUE(b.bringDownGenerator[6][0]);
  EXPECT_FALSE(b.bringDownGoal[6][0]);
  EXPECT_EQ(b.rockCandyTile[6][0], 0);
  EXPECT_TRUE(b.bringDownGoal[7][0]);
  // Down is also the default direction; it is the lock that DDL adds.
  EXPECT_EQ(b.dropDirection[7][0], DropDirection::Down);
  EXPECT_TRUE(b.dropLock[7][0]);
}

TEST(BoardTextTest, RescueSizesOutsideTheEightSetNothing) {
  // Two digits that form no known size, one digit too few and letters in place of digits all leave
  // the cell without a size.
  for (const char* piece : {"RB55", "RB05", "RB1", "RBxx"}) {
    const MapBoardData b = ReadBoard(BoardText({{{1, 1}, std::string("R:") + piece}}));
    EXPECT_EQ(b.rescueGinerManSize[1][1], RescueGingerManSize::Null) << piece;
  }
}

TEST(BoardTextTest, WriterPiecesAndTheirOrder) {
  // The fields are set directly instead of being read from text, so a mistake shared by reader and
  // writer cannot cancel itself out.
  MapBoardData b;
  b.chips[0][0] = 3;
  b.powerUps[0][0] = static_cast<int>(Powerup::ColorHBomb);
  b.AddGeneratorDropList(BoardPosition(0, 0));
  b.dropDirection[0][0] = DropDirection::Right;
  b.dropLock[0][0] = true;
  b.jellyTile[0][0] = true;
  EXPECT_EQ(Token(b, 0, 0), "N3H:G:DRL:J");

  // The lock alone is enough to write the gravity piece, even with the default direction. Without
  // a lock the default direction writes nothing, as the next cell shows.
  b.dropLock[1][0] = true;
  EXPECT_EQ(Token(b, 1, 0), "R:DDL");
  EXPECT_EQ(Token(b, 2, 0), "R");

  b.blocks[3][0] = IBlockType::NumberChocolate_2;
  b.inOrder[3][0] = 3;
  EXPECT_EQ(Token(b, 3, 0), "O13.2:3");

  b.chips[4][0] = 2;
  b.blocks[4][0] = IBlockType::ChocolateJail;
  b.SetRailNextPosition(4, 0, 4, 5);
  b.railImage[4][0] = 1;
  EXPECT_EQ(Token(b, 4, 0), "N2:O1:RAIL4501");

  // The blocker is set on purpose: a cell without a slot is written as a bare 0 whatever its other
  // fields hold.
  b.slots[5][0] = false;
  b.blocks[5][0] = IBlockType::Crow;
  EXPECT_EQ(Token(b, 5, 0), "0");

  // The generator mark is written for the BringDown and CollectCracker goals and dropped for
  // Score. A level saved under another goal therefore loses it.
  b.chips[6][0] = -1;
  b.bringDownGenerator[6][0] = true;
  EXPECT_EQ(Token(b, 6, 0, GoalTarget::BringDown), "E:BDS");
  EXPECT_EQ(Token(b, 6, 0, GoalTarget::CollectCracker), "E:BDS");
  EXPECT_EQ(Token(b, 6, 0, GoalTarget::Score), "E");

  b.rescueGinerManSize[7][0] = RescueGingerManSize::Size4x2;
  b.rockCandyTile[7][0] = 2;
  b.ribbon[7][0] = 5;
  b.knot[7][0] = 1;
  b.yarn[7][0] = true;
  b.clothButton[7][0] = 2;
  b.tunnel[7][0] = 3;
  b.wallsH[7][0] = b.wallsV[7][0] = b.milkTile[7][0] = true;
  // The order here is fixed by the writer, not by the order in which the fields were set. The
  // ribbon is padded to two digits so the reader can split it again.
  EXPECT_EQ(Token(b, 7, 0), "R:RB42:B2:MK:TN3:RBN05.1:YARN.2:WH:WV");
}

TEST(BoardTextTest, PastryBagParametersAreWrittenAsTheirOwnPiecesAndTheOldFormIsRead) {
  MapBoardData b;
  b.blocks[2][3] = IBlockType::PastryBag;
  b.param1[2][3] = 3;
  b.param2[2][3] = 12;
  b.AddGeneratorDropList(BoardPosition(2, 3));
  EXPECT_EQ(Token(b, 2, 3), "O6:3:12:G");
  // With both parameters at 0 the two pieces are left out and G follows the blocker directly.
  b.param1[2][3] = b.param2[2][3] = 0;
  EXPECT_EQ(Token(b, 2, 3), "O6:G");

  // The same cell in three spellings: parameters as separate pieces, and joined by dots with or
  // without a leading R. The G at the end shows that reading goes on at the right piece after the
  // parameters.
  for (const char* token : {"O6:3:12:G", "R:O6.3.12:G", "O6.3.12:G"}) {
    SCOPED_TRACE(token);
    const MapBoardData r = ReadBoard(BoardText({{{2, 3}, token}}));
    EXPECT_EQ(r.blocks[2][3], IBlockType::PastryBag);
    EXPECT_EQ(r.param1[2][3], 3);
    EXPECT_EQ(r.param2[2][3], 12);
    EXPECT_TRUE(r.dicGeneratorDropBlock.ContainsKey(BoardPosition(2, 3)));
  }
  // Only the first parameter is given; the second stays 0 and the first is still used.
  const MapBoardData missing = ReadBoard(BoardText({{{2, 3}, "R:O6.4"}}));
  EXPECT_EQ(missing.param1[2][3], 4);
  EXPECT_EQ(missing.param2[2][3], 0);
}

TEST(BoardTextTest, RailPictureAndSafeAreWrittenApartAndTheJoinedFormIsRead) {
  MapBoardData b;
  b.SetRailNextPosition(1, 1, 2, 1);
  // A two-digit picture shows that both digits after the target 21 are written and read.
  b.railImage[1][1] = 14;
  b.safeObsSlot[1][1] = true;
  EXPECT_EQ(Token(b, 1, 1), "R:RAIL2114:SAFE");

  for (const char* token : {"R:RAIL2114:SAFE", "R:RAIL2114SAFE"}) {
    SCOPED_TRACE(token);
    const MapBoardData r = ReadBoard(BoardText({{{1, 1}, token}}));
    EXPECT_TRUE(r.rail[1][1]);
    EXPECT_EQ(*r.dicRailNextPosition.TryGet(BoardPosition(1, 1)), BoardPosition(2, 1));
    EXPECT_EQ(r.railImage[1][1], 14);
    EXPECT_TRUE(r.safeObsSlot[1][1]);
  }
  // With no picture digits the text after the target starts with SAFE at once. The reader must not
  // take letters for a picture, and must still see the flag.
  const MapBoardData noPicture = ReadBoard(BoardText({{{1, 1}, "R:RAIL21SAFE"}}));
  EXPECT_TRUE(noPicture.rail[1][1] && noPicture.safeObsSlot[1][1]);
  EXPECT_EQ(noPicture.railImage[1][1], 0);
}

TEST(BoardTextTest, OutOfRangeInputIsReadHarmlesslyWithALogLine) {
  // Problems go both to the log and to the collector passed in, so the two counts at the end must
  // agree.
  LogCapture log;
  LevelTextIssues issues;
  const MapBoardData b(BoardRecord(BoardText({{{0, 0}, "N7"}, {{1, 0}, "N8B"}, {{2, 0}, "R:RAIL30"}, {{3, 0}, "0"},
                                              {{4, 0}, "R:RAIL94"}, {{5, 0}, "R:RAIL60"}})),
                       &issues);
  // N7 and N8B lie above the six colours and fall back to 0, the open colour. For N8B only the
  // colour is dropped; the bomb stays.
  EXPECT_EQ(b.chips[0][0], 0);
  EXPECT_EQ(b.chips[1][0], 0);
  EXPECT_EQ(b.powerUps[1][0], static_cast<int>(Powerup::SimpleBomb));
  // A rail into a cell without a slot (or off the board) ends before it.
  EXPECT_FALSE(b.rail[2][0]);
  EXPECT_FALSE(b.dicRailNextPosition.ContainsKey(BoardPosition(2, 0)));
  EXPECT_FALSE(b.rail[4][0]);
  // This rail leads to an ordinary cell and must survive. The four reports are the two colours and
  // the two bad rails.
  EXPECT_TRUE(b.rail[5][0]);
  EXPECT_EQ(log.lines.size(), 4u);
  EXPECT_TRUE(log.Contains("cell (0, 0)"));
  EXPECT_TRUE(log.Contains("cell (2, 0)"));
  EXPECT_EQ(issues.messages().size(), 4u);
}

TEST(BoardTextTest, MissingAndExtraTokensAndUnknownPieces) {
  LevelTextIssues issues;
  // Three tokens cover only the start of row 0. The other cells keep their defaults, and the
  // shortage is reported once for the board, not once per cell.
  const MapBoardData shortBoard(BoardRecord("N1,N2,0"), &issues);
  EXPECT_EQ(shortBoard.chips[1][0], 2);
  EXPECT_FALSE(shortBoard.slots[2][0]);
  EXPECT_TRUE(shortBoard.slots[3][0]);
  EXPECT_EQ(shortBoard.chips[3][0], 0);
  ASSERT_EQ(issues.messages().size(), 1u);
  EXPECT_NE(issues.messages()[0].find("3 cell tokens"), std::string::npos);

  issues.clear();
  // BoardText fills the whole board, so the two extra tokens have no cell. They are ignored, and
  // (0, 0) is not overwritten by an N5.
  const MapBoardData longBoard(BoardRecord(BoardText({}) + ",N5,N5"), &issues);
  EXPECT_EQ(longBoard.chips[0][0], 0);
  EXPECT_EQ(issues.messages().size(), 1u);

  issues.clear();
  // QQ and X1 are reported one by one, while the J between them still counts: an unknown piece
  // does not end the cell.
  const MapBoardData unknown(BoardRecord(BoardText({{{6, 6}, "N2:QQ:J:X1"}})), &issues);
  EXPECT_EQ(unknown.chips[6][6], 2);
  EXPECT_TRUE(unknown.jellyTile[6][6]);
  EXPECT_EQ(issues.messages().size(), 2u);
}

TEST(BoardTextTest, PiecesOfTheWrongLengthAreReported) {
  // A digit too few or too many would otherwise read as another number (RBN5 as ribbon 50) unnoticed.
  const struct {
    // Each row holds one piece and whether its length should be reported. RBN05. fails for the
    // missing knot after its dot, and RAIL45012 for a third digit in the picture.
    const char* piece;
    bool reported;
  } cases[] = {
      {"RBN05", false}, {"RBN05.3", false}, {"RBN5", true},     {"RBN05.", true},    {"RBN123", true},
      {"RAIL45", false}, {"RAIL4501", false}, {"RAIL4501SAFE", false}, {"RAIL4", true}, {"RAIL45012", true},
      {"YARN", false},  {"YARN.3", false},  {"YARN.12", true},  {"YARN3", true},     {"TN3", false},
      {"TN", true},     {"TNx", true},
  };
  for (const auto& c : cases) {
    // A new collector for each row makes sure the single message expected below belongs to this
    // piece.
    LevelTextIssues issues;
    const MapBoardData b(BoardRecord(BoardText({{{4, 4}, std::string("R:") + c.piece}})), &issues);
    if (!c.reported) {
      EXPECT_TRUE(issues.empty()) << c.piece << ": " << issues.messages().front();
      continue;
    }
    ASSERT_EQ(issues.messages().size(), 1u) << c.piece;
    // The message quotes the piece as it was typed, so it can be found in the level text.
    EXPECT_NE(issues.messages()[0].find(std::string("'") + c.piece + "'"), std::string::npos) << issues.messages()[0];
  }
}

TEST(BoardTextTest, TooFewColourWeightsAreReported) {
  // "30,30,30" reads as four colours, the fourth keeping its default weight; the reader says so.
  PacketGameMapData r = BoardRecord(BoardText({}));
  r.drop_block_prob = "30,30,30";
  LevelTextIssues issues;
  const MapBoardData b(r, &issues);
  // The text replaces the first three of the defaults 25,25,25,25,0,0. The fourth stays 25, so
  // colour 4 still drops although the text never names it.
  EXPECT_EQ(b.dropBlockProb, (std::array<int, 6>{30, 30, 30, 25, 0, 0}));
  ASSERT_EQ(issues.messages().size(), 1u);
  EXPECT_NE(issues.messages()[0].find("only 3 weights"), std::string::npos) << issues.messages()[0];
}

TEST(BoardTextTest, NumberChocolateWithoutItsOrderKeepsTheNextPiece) {
  LevelTextIssues issues;
  // In the first cell a G stands where the order should be, and in the second the token simply
  // ends. Taking the G for the order would lose the generator.
  const MapBoardData b(BoardRecord(BoardText({{{2, 8}, "O13.2:G:J"}, {{3, 8}, "O13.4"}})), &issues);
  EXPECT_EQ(b.blocks[2][8], IBlockType::NumberChocolate_2);
  // An order of 0 means that none was given.
  EXPECT_EQ(b.inOrder[2][8], 0);
  EXPECT_TRUE(b.dicGeneratorDropBlock.ContainsKey(BoardPosition(2, 8)));
  EXPECT_TRUE(b.jellyTile[2][8]);
  EXPECT_EQ(b.blocks[3][8], IBlockType::NumberChocolate_4);
  ASSERT_EQ(issues.messages().size(), 2u);
  EXPECT_NE(issues.messages()[0].find("without its order"), std::string::npos) << issues.messages()[0];
}

TEST(BoardTextTest, DropListsApplyOnlyToMarkedGenerators) {
  PacketGameMapData r = BoardRecord(BoardText({}));
  // The list names cell (2, 3), but the board text does not mark it with G, so no generator may
  // appear there.
  r.drop = "23=0:N2:N0D";
  const MapBoardData unmarked(r);
  EXPECT_FALSE(unmarked.dicGeneratorDropBlock.ContainsKey(BoardPosition(2, 3)));

  // The same list as before; only the mark on the cell is new.
  r.board_data = BoardText({{{2, 3}, "R:G"}});
  const MapBoardData marked(r);
  const auto* gen = marked.dicGeneratorDropBlock.TryGet(BoardPosition(2, 3));
  ASSERT_NE(gen, nullptr);
  // A 0 in the list is a random plain chip. Entries past the end of a short list are random too,
  // and the writer fills the list up to seven entries.
  EXPECT_TRUE(gen->dropBlocks[0].IsRandomSimpleChip());
  EXPECT_EQ(gen->dropBlocks[1].chipType, ChipType::SimpleChip);
  EXPECT_EQ(gen->dropBlocks[1].chipColor, 2);
  EXPECT_EQ(gen->dropBlocks[2].chipType, ChipType::BringDown);
  EXPECT_EQ(gen->dropBlocks[2].chipColor, 0);
  EXPECT_TRUE(gen->dropBlocks[3].IsRandomSimpleChip());
  EXPECT_EQ(gen->GetJsonFormat(), "23=0:N2:N0D:0:0:0:0");
}

TEST(BoardTextTest, WeightedListsFillTheSlotOfEachCode) {
  PacketGameMapData r = BoardRecord(BoardText({{{4, 5}, "R:GS"}}));
  r.drop = "GS|45=N1H-30:N0W-5:N0D-9:N2";
  LevelTextIssues issues;
  const MapBoardData b(r, &issues);
  const auto* gen = b.dicGeneratorSpecialDropBlock.TryGet(BoardPosition(4, 5));
  ASSERT_NE(gen, nullptr);
  // A weighted list is stored by code, not by position in the text: the plain colours use slots 0
  // to 5, N1H goes to 6 and N0W to 24.
  EXPECT_EQ(gen->dropBlocks[6].prob, 30);
  EXPECT_EQ(gen->dropBlocks[6].chipType, ChipType::HBomb);
  EXPECT_EQ(gen->dropBlocks[6].chipColor, 1);
  EXPECT_EQ(gen->dropBlocks[24].prob, 5);
  EXPECT_EQ(gen->dropBlocks[24].chipType, ChipType::RainbowBomb);
  EXPECT_EQ(gen->dropBlocks[1].prob, 0);  // "N2" without a weight
  // The reader leaves the total at 0, although the weights read add up to 35. Code that draws from
  // the list must not expect a total straight after reading.
  EXPECT_EQ(gen->totalProb, 0);
  EXPECT_EQ(issues.messages().size(), 2u);  // N0D has no slot; N2 has no weight
  // Slots without a weight are left out, so neither N2 nor N0D comes back.
  EXPECT_EQ(gen->GetJsonFormat(), "GS|45=N1H-30:N0W-5");
}

TEST(BoardTextTest, DropTextJoinsBothKindsOfList) {
  MapBoardData b;
  b.SetGeneratorDropBlock(BoardPosition(1, 8), 0, "N3");
  b.AddGeneratorDropList(BoardPosition(2, 8));  // all random: not written
  b.SetGeneratorSpecialDropBlock(BoardPosition(4, 8), 0, "N1", 10);
  // Plain lists come first and weighted ones after them, joined by a comma. Each starts with its
  // cell, and GS| marks the weighted kind.
  EXPECT_EQ(PacketGameMapData(1, 1, GoalTarget::Score, b).drop, "18=N3:0:0:0:0:0:0,GS|48=N1-10");
  // With no plain list before it, the weighted one must not start with a comma.
  MapBoardData onlySpecial;
  onlySpecial.SetGeneratorSpecialDropBlock(BoardPosition(4, 8), 24, "N0W", 7);
  EXPECT_EQ(PacketGameMapData(1, 1, GoalTarget::Score, onlySpecial).drop, "GS|48=N0W-7");
}

TEST(BoardTextTest, RoadGroupsColoursAndTutorial) {
  PacketGameMapData r = BoardRecord(BoardText({}));
  r.road = "12:78";
  // 2536:32 is a start of (2, 5), a target of (3, 6), a width of 3 and a height of 2.
  r.moving = "2536:32,0011:11";
  // After the centre come the size and the turn: C is clockwise and R the other way. The even size
  // 2 also sets isGrid, since its centre lies between cells.
  r.rotation = "44:3C,44:2R";
  // The x is not a number and reads as 0, and the seventh weight has no colour to go to and is
  // dropped.
  r.drop_block_prob = "10,x,30,40,50,60,70";
  // Sections are separated by a slash. The reader picks out Tutorial even when it is not the
  // first, and the writer does not bring Other back.
  r.map_param = "Other:1/Tutorial:3,4,3,5";
  const MapBoardData b(r);
  EXPECT_EQ(b.gateEnterX, 1);
  EXPECT_EQ(b.gateEnterY, 2);
  EXPECT_EQ(b.gateExitX, 7);
  EXPECT_EQ(b.gateExitY, 8);
  EXPECT_TRUE(b.IsExitPosition(7, 8));
  ASSERT_EQ(b.listMovingSlot.size(), 2u);
  EXPECT_EQ(b.listMovingSlot[0].startX, 2);
  EXPECT_EQ(b.listMovingSlot[0].targetY, 6);
  EXPECT_EQ(b.listMovingSlot[0].width, 3);
  EXPECT_EQ(b.listMovingSlot[0].height, 2);
  ASSERT_EQ(b.listRotationSlot.size(), 2u);
  EXPECT_TRUE(b.listRotationSlot[0].isClockwork);
  EXPECT_FALSE(b.listRotationSlot[0].isGrid);
  EXPECT_FALSE(b.listRotationSlot[1].isClockwork);
  EXPECT_TRUE(b.listRotationSlot[1].isGrid);
  EXPECT_EQ(b.dropBlockProb, (std::array<int, 6>{10, 0, 30, 40, 50, 60}));
  EXPECT_EQ(b.tutorial1X, 3);
  EXPECT_EQ(b.tutorial2Y, 5);

  EXPECT_EQ(b.GetRoadJsonFormat(), "12:78");
  EXPECT_EQ(b.GetMovingJsonFormat(), "2536:32,0011:11");
  EXPECT_EQ(b.GetRotaitonJsonFormat(), "44:3C,44:2R");
  EXPECT_EQ(b.GetMapParamJsonFormat(), "Tutorial:3,4,3,5");
  // A board without a gate writes -1 for all four numbers. The reader below has to take this text
  // as no gate, though the minus signs make each pair longer than two characters.
  EXPECT_EQ(MapBoardData().GetRoadJsonFormat(), "-1-1:-1-1");
  EXPECT_EQ(MapBoardData().GetMapParamJsonFormat(), "");

  r.road = "-1-1:-1-1";
  EXPECT_EQ(MapBoardData(r).gateEnterX, -1);
  // An entrance without an exit is accepted, and the exit stays at -1.
  r.road = "34";
  EXPECT_EQ(MapBoardData(r).gateEnterX, 3);
  EXPECT_EQ(MapBoardData(r).gateExitX, -1);
}

TEST(BoardTextTest, ReadWriteReadIsTheIdentityOnEdgeBoards) {
  // The defaults let a row name only its cells; goal and drop list are given just where the board
  // depends on them.
  struct Case {
    const char* name;
    Cells cells;
    GoalTarget goal = GoalTarget::Score;
    const char* drop = "";
  };
  // Boards with bring-down marks need a matching goal, because under Score the writer would drop
  // BDS and BDE and the second board would differ. The joined forms are included to show that they
  // keep their meaning once rewritten.
  const Case cases[] = {
      {"every chip piece",
       {{{0, 0}, "N1"}, {{1, 0}, "N2"}, {{2, 0}, "N3"}, {{3, 0}, "N4"}, {{4, 0}, "N5"}, {{5, 0}, "N6"},
        {{6, 0}, "N3B"}, {{7, 0}, "N4H"}, {{8, 0}, "N5V"}, {{0, 1}, "N0W"}, {{1, 1}, "N0L"}, {{2, 1}, "N0D"},
        {{3, 1}, "N0R"}, {{4, 1}, "N0O"}, {{5, 1}, "E"}, {{6, 1}, "N-1"}, {{7, 1}, "N0"}, {{8, 1}, "N9"}}},
      {"every blocker code",
       {{{0, 0}, "O1"}, {{1, 0}, "N3:O1"}, {{2, 0}, "O2.1"}, {{3, 0}, "O2.2"}, {{4, 0}, "O2.3"}, {{5, 0}, "O3.1"},
        {{6, 0}, "O3.6"}, {{7, 0}, "O4"}, {{8, 0}, "O5"}, {{0, 1}, "O6"}, {{1, 1}, "O6:2:5"}, {{2, 1}, "O7"},
        {{3, 1}, "O8.H1"}, {{4, 1}, "O8.H2.C1"}, {{5, 1}, "O8.H3.B1"}, {{6, 1}, "O8.H1.B2"}, {{7, 1}, "O8.H2.B3"},
        {{8, 1}, "O8.G1.T1"}, {{0, 2}, "O8.S2.T1"}, {{1, 2}, "O8.B3.T1"}, {{2, 2}, "O8.H2.T1"}, {{3, 2}, "O9"},
        {{4, 2}, "O10"}, {{5, 2}, "O11.1.H1"}, {{6, 2}, "O11.6.H3"}, {{7, 2}, "O12"}, {{8, 2}, "O13.0:1"},
        {{0, 3}, "O13.6:2"}, {{1, 3}, "R:O6.1.1"}}},
      {"prefix clashes",
       {{{0, 0}, "R:RBN05.2"}, {{1, 0}, "R:RB12"}, {{2, 0}, "R:RBN11"}, {{3, 0}, "R:GS"}, {{4, 0}, "R:G"},
        {{5, 0}, "R:G:BDS"}, {{6, 0}, "R:B1"}, {{7, 0}, "R:B2:BDE"}, {{8, 0}, "R:YARN.3"}, {{0, 1}, "R:YARN"},
        {{1, 1}, "R:RB21:RBN01"}},
       GoalTarget::BringDown},
      {"tiles walls gravity",
       {{{0, 0}, "R:J"}, {{1, 0}, "R:MK"}, {{2, 0}, "R:WH"}, {{3, 0}, "R:WV"}, {{4, 0}, "R:SAFE"}, {{5, 0}, "R:DR"},
        {{6, 0}, "R:DL"}, {{7, 0}, "R:DU"}, {{8, 0}, "R:DD"}, {{0, 1}, "R:DRL"}, {{1, 1}, "R:DLL"}, {{2, 1}, "R:DUL"},
        {{3, 1}, "R:DDL"}, {{4, 1}, "R:TN3"}, {{5, 1}, "R:RAIL6101:SAFE"}, {{6, 1}, "R:RAIL7111"}, {{7, 1}, "R:RAIL51"},
        {{8, 1}, "0:J:WH"}, {{0, 2}, "R:RB36"}, {{1, 2}, "R:RB84"}}},
      {"bring-down cells on a cracker goal", {{{3, 8}, "R:G:BDS"}, {{3, 0}, "R:BDE"}, {{4, 4}, "N0O"}}, GoalTarget::CollectCracker},
      {"generators with lists",
       {{{0, 8}, "R:G"}, {{1, 8}, "R:G"}, {{2, 8}, "R:GS"}, {{3, 8}, "R:GS"}},
       GoalTarget::Score,
       "08=N1:N0D:0:N2B:N3H:N4V:N0W,18=0:0:0:0:0:0:N6,GS|28=N1-10:N6B-3:N0R-1:N0L-2"},
      {"old joined forms", {{{0, 0}, "R:RAIL1005SAFE"}, {{1, 0}, "O6.4.2"}}},
      {"missing tokens", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // This row has no cells of its own. Its text is short and has an empty second token, so the
    // defaults for missing tokens must survive the round trip as well.
    PacketGameMapData r = BoardRecord(std::string(c.name) == "missing tokens" ? "N1,,0,E" : BoardText(c.cells));
    r.drop = c.drop;
    // The remaining fields are the same for each board, so gate, groups, weights and tutorial go
    // through the round trip every time. The zero between 30 and 5 must keep its place.
    r.road = "12:78";
    r.moving = "2536:32";
    r.rotation = "44:3C,55:2R";
    r.drop_block_prob = "10,20,30,0,5,0";
    r.map_param = "Tutorial:3,4,3,5";
    ExpectRoundtrip(r, c.goal);
  }
}

TEST(BoardTextTest, ChipUnderABlockerThatTakesTheCellIsNotWrittenBack) {
  // The reader keeps the chip 3 under the Crow, but the writer puts out only the blocker. This is
  // a known exception to the identity tested above.
  const MapBoardData b = ReadBoard(BoardText({{{4, 4}, "N3:O4"}}));
  EXPECT_EQ(b.chips[4][4], 3);
  EXPECT_EQ(Token(b, 4, 4), "O4");
  const auto diff = MapBoardDataDiff::Compare(b, MapBoardData(PacketGameMapData(1, 1, GoalTarget::Score, b)));
  ASSERT_EQ(diff.size(), 1u);
  // A difference names the field, the cell and then both values, first board before second.
  EXPECT_EQ(diff[0], "chips at cell (4, 4): 3 vs 0");
}

TEST(BoardTextTest, RecordJsonIsLenient) {
  // A number given as text is converted, and text that is no number becomes 0. A null or a number
  // where text belongs becomes empty text, so one bad field does not lose the record.
  const auto r = PacketGameMapData::FromJson(
      nlohmann::json{{"board_data", "R"}, {"gid", "12"}, {"mid", "x"}, {"drop", nullptr}, {"road", 5}});
  EXPECT_EQ(r.gid, 12);
  EXPECT_EQ(r.mid, 0);
  EXPECT_EQ(r.drop, "");
  EXPECT_EQ(r.road, "");
  // After this clean-up the record must pass through JSON unchanged.
  EXPECT_EQ(PacketGameMapData::FromJson(r.ToJson()), r);
}

TEST(BoardTextTest, AnyTextReadsSafelyAndItsWrittenFormIsStable) {
  // Pieces of every kind, some malformed; a board written once and read back writes the same text again.
  const std::vector<std::string> firsts = {"0", "E", "R", "N3", "N0D", "N7", "N2X", "N-1", "O1", "O6.2", "O13.3", "O8.H2.T1",
                                           "O99", "", "NN", "O11.2.H3", "N5W", "Q"};
  const std::vector<std::string> laters = {"G", "GS", "J", "MK", "WH", "WV", "SAFE", "DRL", "DD", "DUL", "B1", "B2", "BDS",
                                           "BDE", "RB12", "RB99", "RBN07.3", "RBN1", "YARN.4", "YARN", "RAIL12", "RAIL9905",
                                           "RAIL3307SAFE", "TN2", "TNx", "O1", "O6.1.2", "O4", "7", "", "ZZ", "O13.1"};
  // The fixed seed makes a failing round come up again on the next run.
  std::mt19937 rng(2024);
  auto pick = [&](const std::vector<std::string>& v) { return v[rng() % v.size()]; };
  for (int round = 0; round < 300; ++round) {
    std::string text;
    // Between 70 and 89 tokens, so boards with too few and with too many for the 81 cells both
    // occur.
    const int tokens = 70 + static_cast<int>(rng() % 20);
    for (int i = 0; i < tokens; ++i) {
      if (i) text += ",";
      text += pick(firsts);
      bool generator = false;  // G and GS on one cell keep only GS; the lint reports such cells
      for (int k = static_cast<int>(rng() % 4); k > 0; --k) {
        const std::string piece = pick(laters);
        if (piece == "G" || piece == "GS") {
          // The piece is skipped, not replaced, so the cell just ends up with one piece fewer.
          if (generator) continue;
          generator = true;
        }
        text += ":" + piece;
      }
    }
    PacketGameMapData r = BoardRecord(text);
    // The digits run to 9, so some lists name a cell off the board. Unknown codes, bad weights and
    // a negative entry are mixed in with good ones.
    r.drop = std::to_string(rng() % 10) + std::to_string(rng() % 10) + "=N1:N0D:X:0:N9B:N2H:N3V:N4,GS|" +
             std::to_string(rng() % 10) + "8=N1-5:N0W-x:-3:N6B-2";
    r.road = std::to_string(rng() % 100) + ":9";
    r.moving = "12:3,,7777:99";
    r.rotation = "4:4,44:,55:3Q";
    // Switching the goal covers both writers' cases: bring-down marks kept, and bring-down marks
    // dropped.
    const GoalTarget goal = round % 2 ? GoalTarget::BringDown : GoalTarget::Score;
    const MapBoardData first(r);
    // The first write may lose malformed pieces, so the random text is no measure. From then on
    // nothing more may change, which is why the two written records are compared with each other.
    const PacketGameMapData once(1, 1, goal, first);
    const PacketGameMapData twice(1, 1, goal, MapBoardData(once));
    // On failure the input record is printed, as the written ones no longer show the piece that
    // caused it.
    ASSERT_EQ(twice, once) << r.ToJson().dump();
  }
}
