// Preparing a board for play: weighted lists, first chips without ready matches, groups, editing.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/gamedata/GamePlayingPool.h"
#include "LevelTestSupport.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using namespace game;
using level_test::BoardRecord;
using level_test::BoardText;
using level_test::LevelTables;
using testing_support::LogCapture;

namespace {

// Every ready run of three and every 2x2 square of one colour on a prepared board.
int ReadyMatches(const MapBoardData& b) {
  // Cells off the board or without a slot answer -1, so the checks below may probe x + 2 without
  // bounds tests of their own.
  auto colour = [&](int x, int y) { return b.IsInside(x, y) && b.slots[x][y] ? b.chips[x][y] : -1; };
  int found = 0;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) {
      const int c = colour(x, y);
      if (c < 0) continue;
      // Each comparison adds 0 or 1, and a run of four counts twice, once from each of its first
      // two cells. That is fine here because the callers only ask for zero.
      found += colour(x + 1, y) == c && colour(x + 2, y) == c;
      found += colour(x, y + 1) == c && colour(x, y + 2) == c;
      found += colour(x + 1, y) == c && colour(x, y + 1) == c && colour(x + 1, y + 1) == c;
    }
  return found;
}

// The weights must be in the record before the board is built from it, and the seed is set before
// either preparation step so that equal arguments give equal boards. InitForGamePlay runs first
// because it turns the weights into the list of colours.
MapBoardData Prepared(const std::string& boardData, const std::string& prob, uint32_t seed) {
  PacketGameMapData r = BoardRecord(boardData);
  r.drop_block_prob = prob;
  MapBoardData b(r);
  engine::Random::seed(seed);
  b.InitForGamePlay();
  b.FirstChipGeneration();
  return b;
}

}  // namespace

using BoardPreparationTest = LevelTables;

TEST_F(BoardPreparationTest, WeightedListHoldsEachIndexAsOftenAsItsWeight) {
  std::vector<int> list;
  const int weights[] = {2, 0, 3, -1, 1};
  // Index 0 goes in twice, 2 three times and 4 once. The zero and the negative weight add nothing,
  // which leaves six entries.
  MapBoardData::GenerateRandomList(list, weights, 5);
  EXPECT_EQ(list, (std::vector<int>{0, 0, 2, 2, 2, 4}));
  MapBoardData b;
  b.InitForGamePlay();
  // An untouched board has the weights 25,25,25,25,0,0, so the list has 100 entries and chipCount
  // counts the four colours with a weight above zero.
  EXPECT_EQ(b.dropRandomChipColor.size(), 100u);
  EXPECT_EQ(std::count(b.dropRandomChipColor.begin(), b.dropRandomChipColor.end(), 3), 25);
  EXPECT_EQ(b.chipCount, 4);
}

TEST_F(BoardPreparationTest, AllZeroWeightsFallBackToTheDefaults) {
  LogCapture log;
  // The bring-down weights sit in the shared MapData::main, not in the board, so the test installs
  // its own copy before InitForGamePlay reads it.
  MapData::main = std::make_shared<MapData>();
  MapData::main->dropBringDownProb = {0, 0, 0};
  MapBoardData b;
  b.dropBlockProb = {0, 0, 0, 0, 0, 0};
  b.InitForGamePlay();
  EXPECT_EQ(b.dropRandomChipColor.size(), 100u);
  EXPECT_EQ(b.chipCount, 4);
  EXPECT_EQ(MapData::main->dropRandomBringDown.size(), 100u);
  // One line for the colour weights and one for the bring-down weights.
  EXPECT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(b.dropBlockProb[0], 0);  // the board's own weights are left as they were
  const int kind = MapBoardData::GetRandomBringDown();
  EXPECT_TRUE(kind >= 0 && kind < 3);
}

TEST_F(BoardPreparationTest, HugeWeightsKeepTheirSharesInABoundedList) {
  // A weight typed with too many digits must not turn into a list of billions of entries.
  LogCapture log;
  // The weights add up to 30,000,001, far above the 100,000 entries allowed. Scaling has to keep
  // the 2:1 ratio, and colour 5 with its weight of 1 would round away to nothing if it were not
  // held at one entry.
  MapBoardData b = Prepared("", "20000000,10000000,0,0,0,1", 5);
  const auto& list = b.dropRandomChipColor;
  ASSERT_LE(list.size(), 100000u);
  const auto first = std::count(list.begin(), list.end(), 0);
  const auto second = std::count(list.begin(), list.end(), 1);
  EXPECT_NEAR(static_cast<double>(first) / static_cast<double>(second), 2.0, 0.01);
  EXPECT_EQ(std::count(list.begin(), list.end(), 5), 1);  // a tiny share still appears
  EXPECT_EQ(b.chipCount, 3);
  EXPECT_TRUE(log.Contains("scaled down"));
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) EXPECT_TRUE(b.chips[x][y] == 0 || b.chips[x][y] == 1 || b.chips[x][y] == 5);
}

TEST_F(BoardPreparationTest, FirstGenerationLeavesNoReadyMatch) {
  // Holes, a jail and a pair of placed N1 chips side by side at (2, 6) and (3, 6) make the
  // generator work around cells it cannot choose freely.
  const std::string shaped = BoardText({{{0, 0}, "0"}, {{4, 4}, "0"}, {{2, 6}, "N1"}, {{3, 6}, "N1"}, {{5, 1}, "N2:O1"}});
  for (const char* prob : {"25,25,25,25,0,0", "34,33,33,0,0,0", "10,10,10,10,10,50"})
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      const MapBoardData b = Prepared(shaped, prob, seed);
      ASSERT_EQ(ReadyMatches(b), 0) << prob << " seed " << seed;
      for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
          if (b.slots[x][y]) {
            // No cell of this board is empty or blocked by something that takes the cell, so -1 is
            // not acceptable here either.
            ASSERT_TRUE(b.chips[x][y] >= 0 && b.chips[x][y] < 6);
          }
    }
}

TEST_F(BoardPreparationTest, OneColourStopsRedrawingAtTheLimit) {
  // With a single colour no board without matches exists, so the generation has to give up
  // redrawing and accept the match instead of looping forever.
  const MapBoardData b = Prepared(BoardText({}), "0,0,100,0,0,0", 3);
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) ASSERT_EQ(b.chips[x][y], 2);
}

TEST_F(BoardPreparationTest, SameSeedSameBoard) {
  const std::string text = BoardText({{{3, 3}, "E"}});
  const MapBoardData a = Prepared(text, "20,20,20,20,20,0", 77);
  const MapBoardData b = Prepared(text, "20,20,20,20,20,0", 77);
  const MapBoardData c = Prepared(text, "20,20,20,20,20,0", 78);
  // Prepared seeds the shared generator anew on each call, so building one board does not disturb
  // the next.
  EXPECT_EQ(a.chips, b.chips);
  EXPECT_NE(a.chips, c.chips);
}

TEST_F(BoardPreparationTest, StartChipsOfSpecialCells) {
  // One special cell per column in row 0. The -1 expected below means the cell starts without a
  // chip, and colours are 0-based once the board is prepared.
  const MapBoardData b = Prepared(BoardText({{{0, 0}, "E:O1"}, {{1, 0}, "E"}, {{2, 0}, "O4"}, {{3, 0}, "O13.4:1"},
                                             {{4, 0}, "O13.4:2"}, {{5, 0}, "N9"}, {{6, 0}, "0"}, {{7, 0}, "N6"}}),
                                  "25,25,25,25,0,0", 5);
  EXPECT_TRUE(b.chips[0][0] >= 0 && b.chips[0][0] < 4);  // a jail always holds a chip
  EXPECT_EQ(b.chips[1][0], -1);
  EXPECT_EQ(b.chips[2][0], -1);
  EXPECT_EQ(b.chips[3][0], 3);  // number chocolate 4, first in order: colour index 3
  EXPECT_EQ(b.chips[4][0], -1);
  EXPECT_EQ(b.chips[5][0], 9);  // 9 and 10 are kept as they are
  EXPECT_EQ(b.chips[6][0], -1);
  EXPECT_EQ(b.chips[7][0], 5);  // a colour from the level text, made 0-based
}

TEST_F(BoardPreparationTest, PlacedColoursTakePartInTheMatchAvoidance) {
  // Two reds below a cell and two right of it: with three colours the cell never becomes red.
  const std::string text = BoardText({{{4, 0}, "N1"}, {{4, 1}, "N1"}, {{5, 2}, "N1"}, {{6, 2}, "N1"}});
  // Red is N1 in the level text and index 0 after preparation. Colours 1 and 2 stay free for the
  // cell, so a redraw can succeed.
  for (uint32_t seed = 1; seed <= 30; ++seed) ASSERT_NE(Prepared(text, "34,33,33,0,0,0", seed).chips[4][2], 0);
}

TEST_F(BoardPreparationTest, RandomColourOtherThanOne) {
  MapBoardData b;
  b.dropBlockProb = {0, 0, 100, 0, 0, 0};
  b.InitForGamePlay();
  // Colour 2 is the only one with a weight, so there is no other to pick and the excluded colour
  // itself comes back.
  EXPECT_EQ(b.GetRandomChipExceptOneColor(2), 2);
  b.dropBlockProb = {10, 0, 10, 0, 0, 0};
  // Changing dropBlockProb alone does not touch the list already built; InitForGamePlay has to run
  // again.
  b.InitForGamePlay();
  engine::Random::seed(9);
  for (int i = 0; i < 50; ++i) ASSERT_EQ(b.GetRandomChipExceptOneColor(2), 0);
}

TEST_F(BoardPreparationTest, FestivalAddsAMissingColour) {
  MapBoardData b;
  b.InitForGamePlay();
  MapBoardData::SpecialGeneratorTable weighted;
  MapDataGeneratorSpecialDrop gen(4, 8);
  // Plain colours take the slots 0 to 5, so N1 is at 0. The HBomb group starts at 6, which puts
  // colour 2 at 6 + 1 = 7.
  gen.dropBlocks[0] = {{1, ChipType::SimpleChip}, 50};  // N1
  gen.dropBlocks[7] = {{2, ChipType::HBomb}, 10};       // N2H uses colour 2
  gen.totalProb = 60;
  weighted.Add(BoardPosition(4, 8), gen);
  engine::Random::seed(4);
  b.AddChipTypeInRandomList(&weighted);
  // The four default colours fill 100 entries and the added colour appends 20 more, so the last
  // entry tells which one was chosen. Only indices 4 and 5 had no weight before.
  EXPECT_EQ(b.dropRandomChipColor.size(), 120u);
  const int added = b.dropRandomChipColor.back();
  EXPECT_TRUE(added == 4 || added == 5);
  const auto& g = *weighted.TryGet(BoardPosition(4, 8));
  // The generator had 60 and its new entry weighs 30. The total has to grow with the entry, or
  // draws against it would miss part of the table.
  EXPECT_EQ(g.totalProb, 90);
  int newSlots = 0;
  for (int i = 0; i < 6; ++i) {
    const auto& e = g.dropBlocks[i];
    if (i == 0) continue;
    if (e.prob == 30) {
      ++newSlots;
      EXPECT_EQ(e.chipColor, i + 1);  // the slot of its own colour code
      // Colours 1 and 2 are already in use by N1 and N2H, so the new entry must have a code from 3
      // up.
      EXPECT_TRUE(e.chipColor >= 3);
    }
  }
  EXPECT_EQ(newSlots, 1);
  EXPECT_EQ(g.dropBlocks[7].prob, 10);  // weighted entries are kept
}

TEST_F(BoardPreparationTest, MovingGroupTriggerRectangle) {
  MapDataMovingSlot m;
  m.startX = 2, m.startY = 5, m.targetX = 5, m.targetY = 5, m.width = 3, m.height = 2;
  // TurnStartGamePlay clears the trigger left by the previous probe; without it one hit would make
  // all later cells look like hits.
  auto hits = [&](int x, int y) {
    m.TurnStartGamePlay();
    m.CheckTriggerCrushSlot(x, y);
    return m.IsTriggerOnGamePlay();
  };
  // The start is the upper left cell and y grows upwards, so width 3 and height 2 from (2, 5)
  // cover columns 2 to 4 and rows 5 down to 4.
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) EXPECT_EQ(hits(x, y), x >= 2 && x <= 4 && y >= 4 && y <= 5) << x << "," << y;
  // After a move the group stands at its target, so the same rectangle is now measured from (5, 5)
  // and covers columns 5 to 7.
  m.MoveEndGamePlay();
  EXPECT_TRUE(m.isMoveReverse());
  EXPECT_FALSE(hits(2, 5));
  EXPECT_TRUE(hits(5, 4));
  EXPECT_TRUE(hits(7, 5));
  EXPECT_FALSE(hits(8, 5));
  m.InitForGamePlay();
  EXPECT_FALSE(m.isMoveReverse());
  EXPECT_FALSE(m.IsTriggerOnGamePlay());
}

TEST_F(BoardPreparationTest, RotatingGroupTriggerSquare) {
  struct Case {
    int size;
    bool grid;
    int left, top;
  };
  // An odd size lies evenly round the centre cell: size 3 at 4 covers 3 to 5. With isGrid the
  // centre is the lower left corner of cell (4, 4), so size 2 covers 3 to 4 and size 4 covers 2 to
  // 5.
  for (const Case c : {Case{3, false, 3, 5}, Case{2, true, 3, 4}, Case{4, true, 2, 5}}) {
    MapDataRotationSlot r;
    r.centerX = 4, r.centerY = 4, r.size = c.size, r.isGrid = c.grid;
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y) {
        r.TurnStartGamePlay();
        r.CheckTriggerCrushSlot(x, y);
        const bool inside = x >= c.left && x < c.left + c.size && y <= c.top && y > c.top - c.size;
        ASSERT_EQ(r.IsTriggerOnGamePlay(), inside) << c.size << " at " << x << "," << y;
      }
  }
}

class GroupEffectsTest : public testing_support::EngineFixture {};

TEST_F(GroupEffectsTest, ResetReturnsLiveEffectsToThePool) {
  std::vector<engine::GameObject*> returned;
  // The hook is static and captures a local by reference, so it must be cleared again before the
  // test ends.
  GamePlayingPool::despawn = [&](engine::GameObject* go) { returned.push_back(go); };
  auto* live = engine::GameObject::create("EffOutline");
  auto* gone = engine::GameObject::create("EffOutline");
  MapDataRotationSlot r;
  r.listEffects = {live, gone};
  // The destroyed object's pointer is still in listEffects when the reset runs. The reset has to
  // pass over it and hand back only the live one.
  engine::destroyImmediate(gone);
  r.InitForGamePlay();
  GamePlayingPool::despawn = nullptr;
  EXPECT_EQ(returned, (std::vector<engine::GameObject*>{live}));
  EXPECT_TRUE(r.listEffects.empty());
}

TEST(BoardEditingTest, SetChipStoresTheLevelEncoding) {
  struct Case {
    ChipType type;
    int chip;
    Powerup power;
  };
  const Case cases[] = {{ChipType::None, 0, Powerup::None},          {ChipType::SimpleChip, 4, Powerup::None},
                        {ChipType::BringDown, 0, Powerup::BringDownObject}, {ChipType::SimpleBomb, 4, Powerup::SimpleBomb},
                        {ChipType::RainbowBomb, 0, Powerup::RainbowBomb}, {ChipType::HBomb, 4, Powerup::ColorHBomb},
                        {ChipType::VBomb, 4, Powerup::ColorVBomb},   {ChipType::CandyChip, 0, Powerup::CandyChip},
                        {ChipType::ChamelonChip, 0, Powerup::Chameleon}, {ChipType::OreoCracker, 0, Powerup::OreoCracker},
                        {ChipType::Empty, -1, Powerup::None}};
  // The colour argument is 4 throughout. Kinds without a colour of their own store 0, and Empty
  // stores -1.
  for (const auto& c : cases) {
    MapBoardData b;
    // Setting a chip removes the Crow, which takes the whole cell, but leaves the jail, which can
    // hold a chip.
    b.blocks[1][1] = IBlockType::Crow;
    b.blocks[2][2] = IBlockType::ChocolateJail;
    b.SetChip(1, 1, c.type, 4);
    b.SetChip(2, 2, c.type, 4);
    EXPECT_EQ(b.chips[1][1], c.chip) << static_cast<int>(c.type);
    EXPECT_EQ(b.powerUps[1][1], static_cast<int>(c.power));
    EXPECT_EQ(b.blocks[1][1], IBlockType::None);
    EXPECT_EQ(b.blocks[2][2], IBlockType::ChocolateJail);
  }
}

TEST(BoardEditingTest, GroupsRailsGeneratorsAndFigures) {
  MapBoardData b;
  // After the start come direction, width, height and distance. Directions 0 to 3 are right, up,
  // left and down, so 3 cells right of (2, 5) gives the target 55 in the text; the unknown
  // direction 9 leaves the target at the start.
  b.AddMovingSlot(2, 5, 0, 3, 2, 3);
  b.AddMovingSlot(2, 5, 1, 1, 1, 1);  // one already starts there
  b.AddMovingSlot(1, 1, 1, 1, 1, 2);
  b.AddMovingSlot(6, 6, 2, 1, 1, 2);
  b.AddMovingSlot(7, 7, 3, 1, 1, 2);
  b.AddMovingSlot(8, 8, 9, 1, 1, 2);
  EXPECT_EQ(b.GetMovingJsonFormat(), "2555:32,1113:11,6646:11,7775:11,8888:11");
  b.RemoveMovingSlot(1, 1);
  EXPECT_EQ(b.listMovingSlot.size(), 4u);

  b.AddRotationSlot(false, 4, 4, 3, true);
  // A second group on the same centre is refused, so the text still shows only the first.
  b.AddRotationSlot(true, 4, 4, 2, false);
  EXPECT_EQ(b.GetRotaitonJsonFormat(), "44:3C");
  b.RemoveRotationSlot(4, 4);
  EXPECT_TRUE(b.listRotationSlot.empty());

  b.SetRailNextPosition(1, 1, 1, 2);
  b.SetRailNextPosition(1, 1, 2, 1);
  b.railImage[1][1] = 3;
  // A cell has one successor: the second call replaced (1, 2).
  EXPECT_EQ(*b.dicRailNextPosition.TryGet(BoardPosition(1, 1)), BoardPosition(2, 1));
  b.RemoveRail(1, 1);
  EXPECT_FALSE(b.rail[1][1]);
  EXPECT_EQ(b.railImage[1][1], 0);
  EXPECT_FALSE(b.dicRailNextPosition.ContainsKey(BoardPosition(1, 1)));

  b.SetGeneratorDropBlock(BoardPosition(3, 8), 2, "N5H");
  EXPECT_EQ(b.dicGeneratorDropBlock.TryGet(BoardPosition(3, 8))->GetJsonFormat(), "38=0:0:N5H:0:0:0:0");
  b.SetGeneratorDropBlock(BoardPosition(3, 8), 7, "N1");  // no such entry: refused
  b.RemoveGeneratorDropList(BoardPosition(3, 8));
  EXPECT_TRUE(b.dicGeneratorDropBlock.empty());
  b.SetGeneratorSpecialDropBlock(BoardPosition(4, 8), 24, "N0W", 5);
  EXPECT_EQ(b.dicGeneratorSpecialDropBlock.TryGet(BoardPosition(4, 8))->GetJsonFormat(), "GS|48=N0W-5");

  // The sizes are width, then height. 5 by 5 is not a known size and resets the cell to Null
  // instead of keeping the earlier value.
  b.SetRescueBear(2, 2, 3, 6);
  EXPECT_EQ(b.rescueGinerManSize[2][2], RescueGingerManSize::Size3x6);
  b.SetRescueBear(2, 2, 5, 5);
  EXPECT_EQ(b.rescueGinerManSize[2][2], RescueGingerManSize::Null);
}
