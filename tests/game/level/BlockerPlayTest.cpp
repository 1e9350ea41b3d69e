// Blockers on small fixture levels played through the real board and level controller: what a match
// beside or on them does, what each leaves in the board data and in the counts of its goal, and that
// the board ends idle with every busy counter back at 0.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/board/BlockInterface.h"
#include "game/board/RockCandy.h"
#include "game/board/SlotGravity.h"
#include "game/board/blockers/Crunky.h"
#include "game/board/blockers/Crow.h"
#include "game/board/blockers/GreenSlimeParent.h"
#include "game/board/blockers/PastryBag.h"
#include "game/board/blockers/Pocket.h"
#include "game/board/blockers/RescueFriend.h"
#include "game/board/blockers/Ribbon.h"
#include "game/board/blockers/SpriteDrink.h"
#include "game/board/blockers/Yarn.h"
#include "game/level/BoosterMagicHammer.h"
#include "game/level/LevelPlayTestSupport.h"

namespace {

using game::CollectBlockType;
using game::IBlockType;
using game::Side;
using level_test::LevelPlayTest;
using level_test::PatternBoard;

// Row 3: blue blue . and a blue above the gap: (3, 4) swiped down makes three blue in a row at
// (1, 3), (2, 3) and (3, 3). (2, 4) borders the match from above, (2, 2) from below.
const testing_support::BoardCells kThreeBlue = {{{1, 3}, "N5"}, {{2, 3}, "N5"}, {{3, 4}, "N5"}};

class BlockerPlayTest : public LevelPlayTest {
 protected:
  void Play(testing_support::BoardCells cells, const std::string& collect, int moves = 5) {
    for (const auto& [cell, token] : kThreeBlue) cells.emplace(cell, token);
    InstallLevel(76, PatternBoard(WithSpareMove(cells)), collect, moves);
    StartLevel(76);
    ASSERT_TRUE(RunUntilTakesInput());
  }
  // The three blue candies matched, and the board left to settle.
  void MatchThreeBlue() {
    SwipeToward(3, 4, Side::Bottom);
    ExpectSettledAndQuiet();
  }
  // One hit on a cell as a crush of its own board event: on the cell itself, or (`beside`) as a
  // matched candy's crush that also reaches the blockers around it. `colour` is the crush's colour.
  void Hit(int x, int y, bool beside = false, int colour = -1) {
    ++gm().eventCount;
    board().SlotCrush(x, y, beside, game::ScoreType::Match3, true, 0, colour, Side::Null, false, -1);
  }
  int Count(IBlockType kind) {
    int n = 0;
    for (game::Slot* s : board().AllSlots())
      if (s->GetBlock() && s->GetBlock()->blockType == kind) ++n;
    return n;
  }
  int Goal(CollectBlockType t) { return gm().countOfEachTargetCount[static_cast<size_t>(t)]; }
  IBlockType Kind(int x, int y) { return board().boardData->blocks[x][y]; }
  game::BlockInterface* Block(int x, int y) { return slot(x, y)->GetBlock(); }
  // Once the board takes input again: every open cell filled and resting, every counter back at 0.
  void ExpectSettledAndQuiet() {
    RunUntilIdle();
    ASSERT_TRUE(RunUntilTakesInput());
    for (game::Slot* s : board().AllSlots()) {
      if (s->GetBlock() && !game::MapData::IsBlockTypeIncludingChip(s->GetBlock()->blockType)) continue;
      EXPECT_NE(s->GetChip(), nullptr) << "no candy at " << s->x << "," << s->y;
    }
    ExpectCountersZero();
  }
};

TEST_F(BlockerPlayTest, AMatchBesideAHitPointBlockerWearsItDownByOneAndCountsItsGoalWhenItGoes) {
  struct Case {
    const char* token;
    const char* collect;
    CollectBlockType goal;
    IBlockType after;  // the kind left in the cell (None once the blocker has gone)
    int goalAfter;
  };
  const Case cases[] = {
      {"O2.1", "O2:2", CollectBlockType::Crunky, IBlockType::None, 1},
      {"O2.3", "O2:2", CollectBlockType::Crunky, IBlockType::Crunky_HP2, 2},
      // Blue drink (colour 5): a blue match beside it takes a level and the cell reads its new kind.
      {"O11.5.H2", "O11:2", CollectBlockType::CarbonatedDrink, IBlockType::SpriteDrink_5_HP1, 2},
      {"O11.5.H1", "O11:2", CollectBlockType::CarbonatedDrink, IBlockType::None, 1},
      // A red drink ignores the blue match.
      {"O11.1.H1", "O11:2", CollectBlockType::CarbonatedDrink, IBlockType::SpriteDrink_1_HP1, 2},
      // Jails and cartons take no hits from beside; number chocolates and pockets take them and stay.
      {"O1", "O1:2", CollectBlockType::ChocolateJail, IBlockType::ChocolateJail, 2},
      {"O13.2:2", "O13:2", CollectBlockType::NumberChocolate, IBlockType::NumberChocolate_2, 2},
      {"O12", "N0P:2", CollectBlockType::PocketCandy, IBlockType::Pocket, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    Play({{{2, 2}, c.token}}, c.collect);
    ASSERT_NE(Block(2, 2), nullptr) << "the template made no blocker";
    MatchThreeBlue();
    EXPECT_EQ(Kind(2, 2), c.after);
    EXPECT_EQ(Goal(c.goal), c.goalAfter);
    if (c.after == IBlockType::None) EXPECT_EQ(Block(2, 2), nullptr);
  }
}

TEST_F(BlockerPlayTest, ACrackerTakesOneHitPerMatchAndItsPictureFollowsItsHitPoints) {
  Play({{{2, 2}, "O2.3"}}, "O2:1");
  auto* cracker = dynamic_cast<game::Crunky*>(Block(2, 2));
  ASSERT_NE(cracker, nullptr);
  MatchThreeBlue();
  EXPECT_EQ(cracker->level, 2);
  engine::GameObject* go = cracker->gameObject();
  EXPECT_TRUE(go->find("Lv2")->activeSelf());
  EXPECT_FALSE(go->find("Lv3")->activeSelf());
}

TEST_F(BlockerPlayTest, RockCandyLosesALevelPerCrushCountsWhenItIsGoneAndABlockerOverItShieldsIt) {
  struct Case {
    const char* token;
    int crushes;
    int levelAfter;
    int goalAfter;
  };
  const Case cases[] = {
      {"R:B1", 1, 0, 2},
      {"R:B2", 1, 1, 3},
      {"R:B2", 2, 0, 2},
      // The jail takes the hit and leaves; the next crush reaches the floor.
      {"O1:B1", 1, 1, 3},
      {"O1:B1", 2, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.token) + " x" + std::to_string(c.crushes));
    Play({{{6, 1}, c.token}}, "B:3");
    for (int i = 0; i < c.crushes; ++i) {
      Hit(6, 1);
      Wait(1);
    }
    ExpectSettledAndQuiet();
    ASSERT_NE(slot(6, 1)->rockCandy.get(), nullptr);
    EXPECT_EQ(slot(6, 1)->rockCandy->Level(), c.levelAfter);
    EXPECT_EQ(board().boardData->rockCandyTile[6][1], c.levelAfter);
    EXPECT_EQ(slot(6, 1)->IsExistRockCandy(), c.levelAfter > 0);
    EXPECT_EQ(Goal(CollectBlockType::RockCandy), c.goalAfter);
  }
}

TEST_F(BlockerPlayTest, EveryHitOnAMilkCartonRaisesTheMilkARowAndTheTargetRowTakesEveryCarton) {
  // A cracker level: milk on row 0, the cow bell on row 2, two cartons (one never hit).
  testing_support::BoardCells cells = {{{4, 2}, "R:BDE"}, {{0, 5}, "O10"}, {{8, 5}, "O10"}};
  for (int x = 0; x < 9; ++x) cells.emplace(std::pair{x, 0}, "R:MK");
  for (const auto& [cell, token] : kThreeBlue) cells.emplace(cell, token);
  InstallLevel(77, PatternBoard(WithSpareMove(cells)), "N0O:1", 5, level_test::kPatternRefill,
               game::GoalTarget::CollectCracker);
  StartLevel(77);
  ASSERT_TRUE(RunUntilTakesInput());
  EXPECT_EQ(gm().curOreoMilkHeight, 0);
  EXPECT_EQ(gm().targetOreoMilkHeight, 2);
  auto milkOn = [&](int x, int y) { return slot(x, y)->MilkLayer && slot(x, y)->MilkLayer->enabled(); };
  EXPECT_FALSE(milkOn(5, 1));
  Hit(0, 5);
  EXPECT_EQ(gm().curOreoMilkHeight, 1);
  EXPECT_TRUE(milkOn(5, 1));
  EXPECT_EQ(board().listMilkCarton.size(), 2u);
  EXPECT_FALSE(gm().canMakeOreoCracker);
  // No guard: a second hit in the same event counts too, and reaching the bell row takes both cartons.
  --gm().eventCount;
  Hit(0, 5);
  EXPECT_EQ(gm().curOreoMilkHeight, 2);
  EXPECT_TRUE(gm().canMakeOreoCracker);
  EXPECT_TRUE(board().listMilkCarton.empty());
  EXPECT_TRUE(board().listCowBell.empty());
  ExpectSettledAndQuiet();
  EXPECT_EQ(Kind(0, 5), IBlockType::None);
  EXPECT_EQ(Kind(8, 5), IBlockType::None);
}

TEST_F(BlockerPlayTest, MilkThatStartsAtOrAboveTheBellRowLetsTheFirstCartonHitTakeEveryCarton) {
  struct Case {
    int milkRows;  // rows 0 .. milkRows - 1 start in milk
    int bellRow;
  };
  for (const Case c : {Case{2, 1}, Case{3, 1}}) {
    SCOPED_TRACE(std::to_string(c.milkRows) + " rows of milk, bell on row " + std::to_string(c.bellRow));
    testing_support::BoardCells cells = {{{4, c.bellRow}, "R:BDE"}, {{0, 5}, "O10"}, {{8, 5}, "O10"}};
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < c.milkRows; ++y)
        if (x != 4 || y != c.bellRow) cells.emplace(std::pair{x, y}, "R:MK");
    for (const auto& [cell, token] : kThreeBlue) cells.emplace(cell, token);
    InstallLevel(77, PatternBoard(WithSpareMove(cells)), "N0O:1", 5, level_test::kPatternRefill,
                 game::GoalTarget::CollectCracker);
    StartLevel(77);
    ASSERT_TRUE(RunUntilTakesInput());
    ASSERT_GE(gm().curOreoMilkHeight, gm().targetOreoMilkHeight);
    Hit(0, 5);
    EXPECT_TRUE(gm().canMakeOreoCracker);
    EXPECT_TRUE(board().listMilkCarton.empty());
    ExpectSettledAndQuiet();
    EXPECT_EQ(Kind(0, 5), IBlockType::None);
    EXPECT_EQ(Kind(8, 5), IBlockType::None);
  }
}

TEST_F(BlockerPlayTest, ARescuedFriendLeavesItsCellASecondLaterAndIsCountedEvenWithoutAGoal) {
  for (const char* collect : {"O5:1", "N6:10"}) {
    SCOPED_TRACE(collect);
    Play({{{6, 1}, "O5:B1"}}, collect);
    EXPECT_FALSE(slot(6, 1)->IsExistRockCandy()) << "a friend clears the rock candy under it";
    EXPECT_EQ(board().remainRescueFriendInBoard, 1);
    auto* friendPiece = dynamic_cast<game::RescueFriend*>(Block(6, 1));
    ASSERT_NE(friendPiece, nullptr);
    // Hits do nothing to it; the milk's rescue does, once.
    Hit(6, 1);
    Hit(6, 0, true);
    EXPECT_FALSE(friendPiece->destroying);
    friendPiece->Rescue();
    friendPiece->Rescue();
    Wait(0.5);
    EXPECT_EQ(Kind(6, 1), IBlockType::RescueFriend) << "still on its cell while its piece shows";
    Wait(1);
    EXPECT_EQ(Kind(6, 1), IBlockType::None);
    EXPECT_EQ(board().remainRescueFriendInBoard, 0) << "counted down as it leaves, goal or no goal";
    Wait(3);
    ExpectSettledAndQuiet();
    EXPECT_EQ(Goal(CollectBlockType::RescueFriend), 0);
    EXPECT_NE(chip(6, 1), nullptr) << "candies fall through the freed cell";
  }
}

TEST_F(BlockerPlayTest, EveryCandyThatRollsIntoAPocketCountsOnePieceAndThePocketStays) {
  Play({{{6, 1}, "O12"}}, "N0P:3");
  auto* pocket = dynamic_cast<game::Pocket*>(Block(6, 1));
  ASSERT_NE(pocket, nullptr);
  EXPECT_EQ(pocket->blockType, IBlockType::Pocket);
  pocket->GoalIn(Side::Top);
  pocket->GoalIn(Side::Left);
  EXPECT_EQ(gm().countOfEachTargetCountPreValue[static_cast<size_t>(CollectBlockType::PocketCandy)], 1);
  Wait(3);
  ExpectSettledAndQuiet();
  EXPECT_EQ(Goal(CollectBlockType::PocketCandy), 1);
  EXPECT_EQ(Kind(6, 1), IBlockType::Pocket);
}

TEST_F(BlockerPlayTest, AGingerManUnderTwoCellsIsFreedOnlyWhenNeitherIsCoveredAndFliesToHisGoal) {
  // Lying across (5, 1) and (6, 1), both under rock candy; a jail over (6, 1) as well.
  Play({{{5, 1}, "R:B1:RB21"}, {{6, 1}, "O1:B1"}}, "RB:1");
  ASSERT_EQ(board().ObjRescueGingerMan.size(), 1u);
  Hit(5, 1);
  Wait(1);
  EXPECT_EQ(board().ObjRescueGingerMan.size(), 1u) << "(6, 1) still covers him";
  Hit(6, 1);  // the jail goes, the rock candy stays
  Wait(1);
  EXPECT_EQ(board().ObjRescueGingerMan.size(), 1u);
  Hit(6, 1);
  EXPECT_TRUE(board().ObjRescueGingerMan.empty()) << "freed as the last cover goes";
  Wait(4);
  ExpectSettledAndQuiet();
  EXPECT_EQ(Goal(CollectBlockType::RescueGingerMan), 0);
}

TEST_F(BlockerPlayTest, NumberChocolatesWakeInTheirOrderAndAMissingNumberStopsTheChain) {
  // Two ones, a two and a four: no three, so the four never wakes.
  // (8, 2) asks for a colour drawn as it is placed; the grid holds the drawn colour's kind.
  Play({{{0, 0}, "O13.1:1"}, {{8, 0}, "O13.2:1"}, {{0, 1}, "O13.3:2"}, {{8, 1}, "O13.4:4"}, {{8, 2}, "O13.0:9"}},
       "O13:4");
  EXPECT_GE(Kind(8, 2), IBlockType::NumberChocolate_1);
  EXPECT_LE(Kind(8, 2), IBlockType::NumberChocolate_6);
  EXPECT_EQ(At(0, 0), std::pair(game::ChipType::NumberChocolate, 0));
  EXPECT_EQ(At(8, 0), std::pair(game::ChipType::NumberChocolate, 1));
  EXPECT_EQ(Kind(0, 1), IBlockType::NumberChocolate_3);
  // Line blasts and matches beside a wrapped block do nothing to it.
  Hit(0, 1);
  Hit(1, 1, true);
  EXPECT_EQ(Kind(0, 1), IBlockType::NumberChocolate_3);
  Hit(8, 0);
  ExpectSettledAndQuiet();
  EXPECT_EQ(Kind(0, 1), IBlockType::None);
  EXPECT_EQ(board().boardData->blocks[8][1], IBlockType::NumberChocolate_4);
  EXPECT_EQ(gm().countOfEachTargetCountPreValue[static_cast<size_t>(CollectBlockType::NumberChocolate)], 3);
  bool twoAwake = false;
  for (game::Slot* s : board().AllSlots())
    if (auto* c = s->GetChip(); c && c->chipType == game::ChipType::NumberChocolate && c->id == 2) twoAwake = true;
  EXPECT_TRUE(twoAwake) << "the piece numbered 2 came out of its block";
  // The piece of a number still wrapped is never revealed.
  Hit(0, 0);
  ExpectSettledAndQuiet();
  EXPECT_EQ(Kind(8, 1), IBlockType::NumberChocolate_4);
}

TEST_F(BlockerPlayTest, ABrokenClothButtonTakesItsLineAndTheFarButtonThatHasNoOtherStrand) {
  // Row 1: a level-1 button, two strand cells, a level-2 button.
  auto line = [&] {
    Play({{{0, 1}, "R:YARN.1"}, {{1, 1}, "R:YARN"}, {{2, 1}, "R:YARN"}, {{3, 1}, "R:YARN.2"}}, "N6:10");
    for (int x = 0; x <= 3; ++x) EXPECT_NE(dynamic_cast<game::Yarn*>(Block(x, 1)), nullptr) << "cell " << x;
  };
  auto lineGone = [&] {
    Wait(5);
    ExpectSettledAndQuiet();
    for (int x = 0; x <= 3; ++x) EXPECT_EQ(Kind(x, 1), IBlockType::None) << "cell " << x;
  };
  line();
  auto* far = dynamic_cast<game::Yarn*>(Block(3, 1));
  ASSERT_NE(far, nullptr);
  EXPECT_EQ(far->clothButtonLevel, 2);
  // A strand cell takes no hit at all; the far button loses one level, and its line stays.
  Hit(1, 1);
  Hit(3, 1);
  Wait(1.5);
  EXPECT_NE(Block(1, 1), nullptr);
  EXPECT_EQ(far->clothButtonLevel, 1);
  // The near button's last level: the strands go cell by cell and the far button, left without a
  // strand, goes whole although it had a level left.
  Hit(0, 1);
  lineGone();
  // No once-per-event guard: two candies of one match beside a button take both its levels.
  line();
  far = dynamic_cast<game::Yarn*>(Block(3, 1));
  Hit(3, 0, true);
  --gm().eventCount;
  Hit(4, 1, true);
  EXPECT_EQ(far->clothButtonLevel, 0);
  lineGone();
}

TEST_F(BlockerPlayTest, AKnotHitAgainBeforeItsLastHitSettledShowsOnlyTheKnotLeft) {
  // A three-knot link at (0, 1) and a one-knot link at (2, 0) keep the chain from being cut.
  Play({{{0, 1}, "R:RBN01.3"}, {{1, 1}, "R:RBN01"}, {{2, 1}, "R:RBN01"}, {{2, 0}, "R:RBN01.1"}}, "N6:10");
  auto* knotted = dynamic_cast<game::Ribbon*>(Block(0, 1));
  ASSERT_NE(knotted, nullptr);
  auto knotsShown = [&] {
    int n = 0;
    for (const auto& [level, picture] : knotted->dicKnot) n += picture ? 1 : 0;
    return n;
  };
  ASSERT_EQ(knotsShown(), 1);
  // Two events a moment apart, each taking a knot.
  Hit(0, 1);
  Wait(0.2);
  Hit(0, 1);
  Wait(2);
  EXPECT_EQ(knotted->knotLevel, 1);
  EXPECT_EQ(knotsShown(), 1);
  EXPECT_EQ(knotted->dicKnot.count(1), 1u) << "the picture of the one knot left";
  Hit(0, 1);
  Wait(2);
  EXPECT_EQ(knotted->knotLevel, 0);
  EXPECT_EQ(knotsShown(), 0) << "no knot drawn on a link without one";
  ExpectSettledAndQuiet();
  EXPECT_EQ(Count(IBlockType::Ribbon), 4);
}

TEST_F(BlockerPlayTest, ARibbonChainIsCutOnlyWhenItsLastKnotIsGone) {
  Play({{{0, 1}, "R:RBN01.1"}, {{1, 1}, "R:RBN01"}, {{2, 1}, "R:RBN01"}, {{2, 0}, "R:RBN01.1"}}, "N6:10");
  auto* first = dynamic_cast<game::Ribbon*>(Block(0, 1));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->curRibbonName, "SL");
  EXPECT_EQ(dynamic_cast<game::Ribbon*>(Block(2, 1))->curRibbonName, "BL");
  EXPECT_EQ(Count(IBlockType::Ribbon), 4);
  // A plain link takes no near hit; one knot gone leaves the chain.
  Hit(1, 2, true);
  Hit(0, 1);
  Wait(2);
  EXPECT_EQ(first->knotLevel, 0);
  EXPECT_EQ(Count(IBlockType::Ribbon), 4);
  Hit(2, 0);
  Wait(6);
  ExpectSettledAndQuiet();
  EXPECT_EQ(Count(IBlockType::Ribbon), 0);
}

}  // namespace

namespace {

using game::CollectBlockType;
using game::IBlockType;

class BlockerTurnTest : public BlockerPlayTest {
 protected:
  // The slots that hold a blocker of this kind.
  std::vector<game::Slot*> SlotsOf(IBlockType kind) {
    std::vector<game::Slot*> out;
    for (game::Slot* s : board().AllSlots())
      if (s->GetBlock() && s->GetBlock()->blockType == kind) out.push_back(s);
    return out;
  }
};

TEST_F(BlockerTurnTest, ACrowWalksOneCellPerMoveTradingPlacesWithACandyUnlessItIsBoxedIn) {
  struct Case {
    const char* token;
    IBlockType kind;
    CollectBlockType goal;
  };
  for (const Case c : {Case{"O4", IBlockType::Crow, CollectBlockType::Crow},
                       Case{"O7", IBlockType::MagicalCrow, CollectBlockType::MagicalCrow}}) {
  SCOPED_TRACE(c.token);
  // A free crow at (6, 1); one in the corner boxed in by crackers. No special candy stands beside them,
  // so a magical crow walks too.
  Play({{{6, 1}, c.token}, {{0, 0}, c.token}, {{1, 0}, "O2.3"}, {{0, 1}, "O2.3"}}, std::string(c.token) + ":2");
  MatchThreeBlue();
  const auto crows = SlotsOf(c.kind);
  ASSERT_EQ(crows.size(), 2u);
  EXPECT_EQ(board().listCrowBlock.size(), 2u);
  EXPECT_NE(slot(0, 0)->GetBlock(), nullptr) << "the boxed crow stays";
  game::Slot* walked = crows[0] == slot(0, 0) ? crows[1] : crows[0];
  EXPECT_EQ(std::abs(walked->x - 6) + std::abs(walked->y - 1), 1) << "one step from (6, 1)";
  EXPECT_NE(chip(6, 1), nullptr) << "the candy it traded with took its old cell";
  EXPECT_FALSE(walked->gravity);
  EXPECT_TRUE(slot(6, 1)->gravity);
  // A crush on its cell removes it and counts its goal; a second crush in that event does nothing.
  ++gm().eventCount;
  for (int i = 0; i < 2; ++i)
    board().SlotCrush(walked->x, walked->y, false, game::ScoreType::Match3, true, 0, -1, game::Side::Null, false, -1);
  Wait(3);
  ExpectSettledAndQuiet();
  EXPECT_EQ(SlotsOf(c.kind).size(), 1u);
  EXPECT_EQ(board().listCrowBlock.size(), 1u);
  EXPECT_EQ(Goal(c.goal), 1);
  }
}

TEST_F(BlockerTurnTest, AMagicalCrowPecksASpecialBesideItInsteadOfWalkingAndTheSpecialDoesNotGoOff) {
  // The magical crow's only free neighbour holds an orange line bomb; crackers close the other sides
  // and stand in the bomb's row, where its blast would reach them.
  Play({{{6, 1}, "O7"}, {{7, 1}, "N2H"}, {{5, 1}, "O2.3"}, {{6, 0}, "O2.3"}, {{6, 2}, "O2.3"}, {{8, 1}, "O2.3"}},
       "O7:1");
  ASSERT_EQ(At(7, 1).first, game::ChipType::HBomb);
  MatchThreeBlue();
  EXPECT_EQ(Kind(6, 1), IBlockType::MagicalCrow) << "it pecked and did not walk";
  EXPECT_EQ(gm().magicalCrowHitCount, 1);
  EXPECT_NE(At(7, 1).first, game::ChipType::HBomb) << "the bomb is gone";
  for (int x : {5, 8}) EXPECT_EQ(dynamic_cast<game::Crunky*>(Block(x, 1))->level, 3) << "no blast along the row";
}

TEST_F(BlockerTurnTest, AMagicalCrowLeavesGoalPiecesBesideItAloneAndWalksInstead) {
  // The crow's only free neighbour holds the number chocolate piece woken at the start; pecked, it would
  // vanish uncounted and its chain of numbers would stop for good.
  Play({{{6, 1}, "O7"}, {{7, 1}, "O13.2:1"}, {{8, 1}, "O13.3:2"}, {{5, 1}, "O2.3"}, {{6, 0}, "O2.3"}, {{6, 2}, "O2.3"}},
       "O13:2", 10);
  ASSERT_EQ(At(7, 1), std::pair(game::ChipType::NumberChocolate, 1));
  MatchThreeBlue();
  EXPECT_EQ(gm().magicalCrowHitCount, 0);
  EXPECT_EQ(Kind(7, 1), IBlockType::MagicalCrow) << "it walked onto the piece's cell";
  EXPECT_EQ(At(6, 1), std::pair(game::ChipType::NumberChocolate, 1)) << "the piece took the crow's old cell";
  EXPECT_EQ(Goal(CollectBlockType::NumberChocolate), 2);
}

TEST_F(BlockerTurnTest, APastryBagShootsAJailOntoACandyOnItsTurn) {
  // Shoots every counted turn (interval 0); the level's first pass shoots nothing.
  Play({{{7, 0}, "O6.0.1"}}, "N6:30", 10);
  EXPECT_TRUE(SlotsOf(IBlockType::ChocolateJail).empty());
  MatchThreeBlue();
  const auto afterFirst = SlotsOf(IBlockType::ChocolateJail);
  ASSERT_EQ(afterFirst.size(), 1u) << "one jail shot in the first move's pass";
  EXPECT_NE(afterFirst[0]->GetChip(), nullptr) << "the jail sits over a candy";
  EXPECT_EQ(board().boardData->blocks[7][0], IBlockType::PastryBag) << "the bag keeps its code in the grid";
}

TEST_F(BlockerTurnTest, APastryBagShootsOnEveryTurnPastItsInterval) {
  // Interval 2 (the level's first cell parameter): a shot on the 3rd, 6th, ... counted turn.
  Play({{{7, 0}, "O6.2.1"}}, "N6:30", 10);
  auto* bag = dynamic_cast<game::PastryBag*>(Block(7, 0));
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->makeTurnCount, 2);
  EXPECT_EQ(bag->makeChocolateCount, 1);
  std::vector<size_t> jails;
  for (int turn = 1; turn <= 6; ++turn) {
    bag->startRoutine(bag->ShotChocolate());
    Wait(3.5);
    jails.push_back(SlotsOf(IBlockType::ChocolateJail).size());
  }
  EXPECT_EQ(jails, (std::vector<size_t>{0, 0, 1, 1, 1, 2}));
  ExpectSettledAndQuiet();
}

TEST_F(BlockerTurnTest, AStunnedPastryBagSkipsOneShotAndShootsAgainTheTurnAfter) {
  Play({{{7, 0}, "O6.0.1"}}, "N6:30", 10);
  Hit(7, 0);
  Hit(7, 0);
  MatchThreeBlue();
  EXPECT_TRUE(SlotsOf(IBlockType::ChocolateJail).empty()) << "two hits, one stun, one turn lost";
  EXPECT_EQ(board().boardData->blocks[7][0], IBlockType::PastryBag);
  SwipeToward(6, 7, game::Side::Bottom);
  ExpectSettledAndQuiet();
  EXPECT_EQ(SlotsOf(IBlockType::ChocolateJail).size(), 1u);
}

TEST_F(BlockerTurnTest, AMoveThatBreaksAJailCostsTheBagsTheirShotAndTheNextMoveShootsAgain) {
  // The middle blue candy of the match is jailed; the bag shoots on every counted turn.
  Play({{{2, 3}, "N5:O1"}, {{7, 0}, "O6.0.1"}}, "O1:2", 10);
  auto* bag = dynamic_cast<game::PastryBag*>(Block(7, 0));
  ASSERT_NE(bag, nullptr);
  const int counted = bag->currentTurnCount;
  MatchThreeBlue();
  EXPECT_TRUE(SlotsOf(IBlockType::ChocolateJail).empty()) << "no shot after the jail broke";
  EXPECT_EQ(bag->currentTurnCount, counted) << "the lost turn is not counted";
  SwipeToward(6, 7, game::Side::Bottom);
  ExpectSettledAndQuiet();
  EXPECT_EQ(SlotsOf(IBlockType::ChocolateJail).size(), 1u);
}

TEST_F(BlockerTurnTest, ASlimeParentBreedsBesideItselfEachQuietTurnAndAPoppedChildStopsOneBreeding) {
  // The level's first pass breeds one child beside the parent in the corner; the move's pass another,
  // beside the slime area.
  Play({{{8, 0}, "O9"}}, "N6:30", 10);
  auto children = SlotsOf(IBlockType::GreenSlimeChild);
  ASSERT_EQ(children.size(), 1u);
  game::Slot* child = children[0];
  EXPECT_EQ(std::abs(child->x - 8) + std::abs(child->y - 0), 1);
  EXPECT_NE(child->GetChip(), nullptr) << "the candy stays under the slime";
  MatchThreeBlue();
  ASSERT_EQ(SlotsOf(IBlockType::GreenSlimeChild).size(), 2u);
  // Popping a child keeps the parent from breeding in the next move's pass.
  Hit(child->x, child->y);
  ExpectSettledAndQuiet();
  EXPECT_EQ(SlotsOf(IBlockType::GreenSlimeChild).size(), 1u);
  SwipeToward(6, 7, game::Side::Bottom);
  ExpectSettledAndQuiet();
  EXPECT_EQ(SlotsOf(IBlockType::GreenSlimeChild).size(), 1u);
}

TEST_F(BlockerTurnTest, AStunnedSlimeParentSkipsOneBreedingAndBreedsTheTurnAfter) {
  Play({{{8, 0}, "O9"}}, "N6:30", 10);
  ASSERT_EQ(SlotsOf(IBlockType::GreenSlimeChild).size(), 1u);
  auto* parent = dynamic_cast<game::GreenSlimeParent*>(Block(8, 0));
  ASSERT_NE(parent, nullptr);
  // A hit stuns it; a second one during the stun changes nothing.
  Hit(8, 0);
  Wait(0.5);
  EXPECT_NE(parent->objCrushedEffect.get(), nullptr) << "the stun shows";
  Hit(8, 0);
  EXPECT_FALSE(parent->CanBreeding);
  MatchThreeBlue();
  EXPECT_EQ(SlotsOf(IBlockType::GreenSlimeChild).size(), 1u) << "the stun cost this turn's breeding";
  EXPECT_NE(parent->objCrushedEffect.get(), nullptr) << "still dazed until its next turn";
  SwipeToward(6, 7, game::Side::Bottom);
  ExpectSettledAndQuiet();
  EXPECT_EQ(SlotsOf(IBlockType::GreenSlimeChild).size(), 2u);
  EXPECT_EQ(parent->objCrushedEffect.get(), nullptr);
  EXPECT_EQ(Kind(8, 0), IBlockType::GreenSlime) << "a parent never leaves its cell";
}

TEST_F(BlockerTurnTest, AFilledCandyFactoryTurnsThreeCandiesItsColourInTheNextPass) {
  // A blue jar (colour 4, which the refill never drops).
  Play({{{6, 1}, "O3.5"}}, "N6:30", 10);
  auto blue = [&] {
    int n = 0;
    for (game::Slot* s : board().AllSlots())
      if (s->GetChip() && s->GetChip()->id == level_test::kBlue) ++n;
    return n;
  };
  const int before = blue();
  // Two hits in one event fill it once; three events fill it.
  ++gm().eventCount;
  board().SlotCrush(6, 1, false, game::ScoreType::Match3, true, 0, -1, game::Side::Null, false, -1);
  board().SlotCrush(6, 1, false, game::ScoreType::Match3, true, 0, -1, game::Side::Null, false, -1);
  Hit(6, 1);
  Hit(6, 1);
  MatchThreeBlue();
  Wait(3);
  ExpectSettledAndQuiet();
  EXPECT_EQ(blue(), before - 3 + 3) << "three matched, three made by the jam";
  EXPECT_NE(slot(6, 1)->GetBlock(), nullptr) << "the factory stays";
}

}  // namespace

namespace {

using game::CollectBlockType;
using game::IBlockType;
using game::Side;

class BlockerRulesTest : public BlockerTurnTest {
 protected:
  int Colour(int colour) {
    int n = 0;
    for (game::Slot* s : board().AllSlots())
      if (s->GetChip() && s->GetChip()->id == colour) ++n;
    return n;
  }
  static bool SpritesShown(game::BlockInterface* b) {
    for (auto* sr : b->gameObject()->getComponentsInChildren<engine::SpriteRenderer>(true))
      if (!sr->enabled()) return false;
    return true;
  }
};

TEST_F(BlockerRulesTest, ADrinkLosesAPointOnlyToCrushesOfItsColourOrOfTheSecondColourAndOncePerEvent) {
  struct Case {
    int fromCrushId;
    int subId;
    int hitsInOneEvent;
    IBlockType after;
  };
  // A blue drink (colour 4) of two points hit on its own cell.
  const Case cases[] = {
      {-1, -1, 1, IBlockType::SpriteDrink_5_HP2},  // the hammer's or a booster's colourless crush
      {0, -1, 1, IBlockType::SpriteDrink_5_HP2},
      {4, -1, 1, IBlockType::SpriteDrink_5_HP1},
      {0, 4, 1, IBlockType::SpriteDrink_5_HP1},   // a combination carrying blue as its second colour
      {4, -1, 2, IBlockType::SpriteDrink_5_HP1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fromCrushId) + "/" + std::to_string(c.subId) + " x" + std::to_string(c.hitsInOneEvent));
    Play({{{6, 1}, "O11.5.H2"}}, "O11:2");
    ++gm().eventCount;
    for (int i = 0; i < c.hitsInOneEvent; ++i)
      board().SlotCrush(6, 1, false, game::ScoreType::Match3, true, 0, c.fromCrushId, Side::Null, false, c.subId);
    EXPECT_EQ(Kind(6, 1), c.after);
  }
  // The two rainbow bombs' wave wears it down whatever the colour and the event.
  auto* drink = dynamic_cast<game::SpriteDrink*>(Block(6, 1));
  ASSERT_NE(drink, nullptr);
  drink->CrushByForce();
  EXPECT_EQ(Kind(6, 1), IBlockType::None);
  EXPECT_EQ(Goal(CollectBlockType::CarbonatedDrink), 1);
  ExpectSettledAndQuiet();
}

TEST_F(BlockerRulesTest, AMatchThroughAJailedCandyBreaksTheJailOnceAndTheCandyStays) {
  // The middle candy of the three blue ones is under a jail.
  Play({{{2, 3}, "N5:O1"}}, "O1:2");
  game::Chip* jailed = chip(2, 3);
  ASSERT_NE(jailed, nullptr);
  const int blueBefore = Colour(level_test::kBlue);
  MatchThreeBlue();
  Wait(1);
  ExpectSettledAndQuiet();
  EXPECT_EQ(Kind(2, 3), IBlockType::None);
  EXPECT_EQ(Goal(CollectBlockType::ChocolateJail), 1);
  EXPECT_EQ(chip(2, 3), jailed) << "the hit went to the jail, not the candy";
  EXPECT_EQ(Colour(level_test::kBlue), blueBefore - 2);
}

TEST_F(BlockerRulesTest, AJailCarriedByARailKeepsTheCandyOfItsNewCellAndFreesItsOldOne) {
  // A rail ring (5, 2) -> (5, 1) -> (6, 1) -> (6, 2) -> (5, 2), with a jail over the candy at (5, 2).
  Play({{{5, 2}, "N2:O1:RAIL51"}, {{5, 1}, "N4:RAIL61"}, {{6, 1}, "N1:RAIL62"}, {{6, 2}, "N3:RAIL52"}}, "O1:2");
  game::Chip* jailed = chip(5, 2);
  ASSERT_NE(jailed, nullptr);
  engine::RoutineHandle step = gm().startRoutine(gm().DoMoveRailBoard());
  for (int i = 0; i < 600 && step.running(); ++i) frames(1);
  ASSERT_EQ(Kind(5, 1), IBlockType::ChocolateJail);
  ASSERT_EQ(chip(5, 1), jailed);
  EXPECT_FALSE(slot(5, 1)->slotGravity->enabled()) << "the candy under the jail stays put";
  EXPECT_TRUE(slot(5, 2)->slotGravity->enabled()) << "the cell the jail left lets its candy fall again";
  // The cell under the jail is emptied: the jailed candy stays where it is.
  Hit(5, 0);
  ExpectSettledAndQuiet();
  EXPECT_EQ(chip(5, 1), jailed);
  // Broken, the jail leaves no cell of the board with its candy held.
  Hit(5, 1);
  Wait(1);
  ExpectSettledAndQuiet();
  for (game::Slot* s : board().AllSlots()) {
    EXPECT_TRUE(s->slotGravity->enabled()) << "cell " << s->x << "," << s->y;
    EXPECT_TRUE(s->gravity) << "cell " << s->x << "," << s->y;
  }
}

TEST_F(BlockerRulesTest, TwoCrowsBesideOneCandyNeverBothTakeIt) {
  // Crows at (5, 1) and (7, 1), crackers all around them but for the candy at (6, 1) between them.
  Play({{{5, 1}, "O4"},
        {{7, 1}, "O4"},
        {{4, 1}, "O2.3"},
        {{8, 1}, "O2.3"},
        {{5, 0}, "O2.3"},
        {{5, 2}, "O2.3"},
        {{7, 0}, "O2.3"},
        {{7, 2}, "O2.3"}},
       "O4:2");
  MatchThreeBlue();
  EXPECT_EQ(SlotsOf(IBlockType::Crow).size(), 2u);
  EXPECT_EQ(Kind(6, 1), IBlockType::Crow) << "one of them took the candy's cell";
  EXPECT_NE((Kind(5, 1) == IBlockType::Crow), (Kind(7, 1) == IBlockType::Crow)) << "the other stayed";
  EXPECT_TRUE(chip(5, 1) || chip(7, 1)) << "the candy went to the walker's old cell";
}

TEST_F(BlockerRulesTest, AButtonBetweenTwoLinesTakesBothAndAFarButtonWithAnotherStrandOnlyLosesThatLink) {
  // Row 1: buttons at 0, 2 and 4 joined by strands at 1 and 3; from the button at (4, 1) a second line
  // runs up through (4, 2) to the button at (4, 3).
  Play({{{0, 1}, "R:YARN.1"},
        {{1, 1}, "R:YARN"},
        {{2, 1}, "R:YARN.1"},
        {{3, 1}, "R:YARN"},
        {{4, 1}, "R:YARN.2"},
        {{4, 2}, "R:YARN"},
        {{4, 3}, "R:YARN.1"}},
       "N6:10");
  auto* corner = dynamic_cast<game::Yarn*>(Block(4, 1));
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(corner->dicYarnImg.size(), 2u);
  Hit(2, 1);
  Wait(5);
  ExpectSettledAndQuiet();
  for (int x = 0; x <= 3; ++x) EXPECT_EQ(Kind(x, 1), IBlockType::None) << "cell " << x;
  ASSERT_EQ(Block(4, 1), corner) << "the corner button keeps its upward line";
  EXPECT_EQ(corner->clothButtonLevel, 2);
  EXPECT_EQ(corner->dicYarnImg.count(Side::Left), 0u);
  EXPECT_EQ(corner->dicYarnImg.count(Side::Top), 1u);
  EXPECT_EQ(corner->dicYarn.count(Side::Left), 0u);
  EXPECT_EQ(Kind(4, 2), IBlockType::Yarn);
  // The top button's last level takes the upward line and the corner, left without a strand.
  Hit(4, 3);
  Wait(5);
  ExpectSettledAndQuiet();
  for (int y = 1; y <= 3; ++y) EXPECT_EQ(Kind(4, y), IBlockType::None) << "cell 4," << y;
}

TEST_F(BlockerRulesTest, OverlappingBlockerTurnsHoldPlayUntilTheLastOfThemEnds) {
  // A slime parent with room to breed, one boxed in by crackers (its turn ends at once) and a bag that
  // shoots on every turn.
  Play({{{8, 0}, "O9"}, {{0, 0}, "O9"}, {{1, 0}, "O2.3"}, {{0, 1}, "O2.3"}, {{4, 6}, "O6.0.1"}}, "N6:30", 10);
  auto* free = dynamic_cast<game::GreenSlimeParent*>(Block(8, 0));
  auto* boxed = dynamic_cast<game::GreenSlimeParent*>(Block(0, 0));
  auto* bag = dynamic_cast<game::PastryBag*>(Block(4, 6));
  ASSERT_TRUE(free && boxed && bag);
  const size_t children = SlotsOf(IBlockType::GreenSlimeChild).size();
  auto held = [&] { return gm().isLockDrop && !gm().isPlaying; };
  bag->startRoutine(bag->ShotChocolate());
  free->Breeding();
  boxed->Breeding();
  frames(2);
  EXPECT_TRUE(held()) << "the boxed parent's quick turn does not release the others";
  Wait(1.5);
  EXPECT_EQ(SlotsOf(IBlockType::GreenSlimeChild).size(), children + 1);
  EXPECT_TRUE(held()) << "the bag is still shooting";
  Wait(2);
  EXPECT_FALSE(gm().isLockDrop);
  EXPECT_TRUE(gm().isPlaying);
  EXPECT_EQ(SlotsOf(IBlockType::ChocolateJail).size(), 1u);
  ExpectSettledAndQuiet();
}

// The hammer booster's calls on the blockers it treats apart, made directly.
class HammerOnBlockersTest : public BlockerRulesTest {
 protected:
  void TearDown() override {
    game::BoosterMagicHammer::isMagicHammerUsing = false;
    BlockerRulesTest::TearDown();
  }
};

TEST_F(HammerOnBlockersTest, ABagIgnoresCrushesWhileTheHammerIsSelectedAndTheHammerBreaksItForGood) {
  Play({{{7, 0}, "O6.0.1"}}, "N6:30", 10);
  auto* bag = dynamic_cast<game::PastryBag*>(Block(7, 0));
  ASSERT_NE(bag, nullptr);
  game::BoosterMagicHammer::isMagicHammerUsing = true;
  Hit(7, 0);
  EXPECT_FALSE(bag->isStunned);
  bag->CrushByBooster(game::Booster::BoosterType::Hammer);
  game::BoosterMagicHammer::isMagicHammerUsing = false;
  Wait(1.5);
  EXPECT_TRUE(bag->isCrushed);
  EXPECT_NE(bag->objCrushedEffect.get(), nullptr) << "the broken bag shows as broken";
  EXPECT_FALSE(bag->EnableBoosterHammer());
  for (int turn = 0; turn < 2; ++turn) {
    bag->startRoutine(bag->ShotChocolate());
    Wait(3.5);
  }
  EXPECT_TRUE(SlotsOf(IBlockType::ChocolateJail).empty());
  EXPECT_EQ(Kind(7, 0), IBlockType::PastryBag) << "it stays on its cell";
  ExpectSettledAndQuiet();
}

TEST_F(HammerOnBlockersTest, TheHammerDuringAShotLetsTheJailLandAndThenBreaksTheBag) {
  Play({{{7, 0}, "O6.0.1"}}, "N6:30", 10);
  auto* bag = dynamic_cast<game::PastryBag*>(Block(7, 0));
  ASSERT_NE(bag, nullptr);
  bag->startRoutine(bag->ShotChocolate());
  Wait(0.3);
  ASSERT_TRUE(bag->shotRoutine.running());
  bag->CrushByBooster(game::Booster::BoosterType::Hammer);
  EXPECT_TRUE(bag->isCrushed);
  EXPECT_EQ(bag->objCrushedEffect.get(), nullptr) << "not broken while it shoots";
  Wait(4);
  const auto jails = SlotsOf(IBlockType::ChocolateJail);
  ASSERT_EQ(jails.size(), 1u);
  EXPECT_TRUE(SpritesShown(jails[0]->GetBlock())) << "the jail is shown";
  EXPECT_NE(bag->objCrushedEffect.get(), nullptr) << "broken once the shot ended";
  ExpectSettledAndQuiet();
}

TEST_F(HammerOnBlockersTest, TheHammerEndsASlimeParentsStunAndKillsItAndItsChildrenStay) {
  Play({{{8, 0}, "O9"}}, "N6:30", 10);
  auto* parent = dynamic_cast<game::GreenSlimeParent*>(Block(8, 0));
  ASSERT_NE(parent, nullptr);
  ASSERT_EQ(SlotsOf(IBlockType::GreenSlimeChild).size(), 1u);
  game::BoosterMagicHammer::isMagicHammerUsing = true;
  Hit(8, 0);
  Wait(0.5);
  EXPECT_EQ(parent->objCrushedEffect.get(), nullptr) << "no stun while the hammer is selected";
  game::BoosterMagicHammer::isMagicHammerUsing = false;
  Hit(8, 0);
  Wait(0.5);
  ASSERT_NE(parent->objCrushedEffect.get(), nullptr);
  parent->CrushByBooster(game::Booster::BoosterType::Hammer);
  Wait(1);
  EXPECT_TRUE(parent->isCrushed);
  EXPECT_EQ(parent->objCrushedEffect.get(), nullptr) << "the stun ended";
  EXPECT_NE(parent->objDeathLoopEffect.get(), nullptr);
  EXPECT_FALSE(parent->EnableBoosterHammer());
  Hit(8, 0);
  for (int turn = 0; turn < 2; ++turn) {
    parent->Breeding();
    Wait(2);
  }
  EXPECT_EQ(SlotsOf(IBlockType::GreenSlimeChild).size(), 1u) << "no more breeding, and the child stays";
  EXPECT_EQ(Kind(8, 0), IBlockType::GreenSlime);
  EXPECT_EQ(parent->objCrushedEffect.get(), nullptr) << "a later hit does not stun the dead slime";
  ExpectSettledAndQuiet();
}

TEST_F(BlockerRulesTest, AChainOrLineCutByAMoveKeepsTheBoardFromTakingInputUntilItsCellsAreFilled) {
  struct Case {
    const char* name;
    testing_support::BoardCells cells;
    IBlockType kind;
  };
  // Row 2, under the blue match: a knot or a cloth button at (2, 2) ending a chain or line to (0, 2).
  const Case cases[] = {
      {"ribbon", {{{2, 2}, "R:RBN01.1"}, {{1, 2}, "R:RBN01"}, {{0, 2}, "R:RBN01"}}, IBlockType::Ribbon},
      {"yarn", {{{2, 2}, "R:YARN.1"}, {{1, 2}, "R:YARN"}, {{0, 2}, "R:YARN.1"}}, IBlockType::Yarn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play(c.cells, "N6:10");
    SwipeToward(3, 4, Side::Bottom);
    int inputWhileCutting = 0, inputWithAnOpenCell = 0;
    for (int i = 0; i < 600; ++i) {
      frames(1);
      if (!game::ControlAssistant::BoardTakesInput()) continue;
      if (Count(c.kind) > 0) ++inputWhileCutting;
      for (game::Slot* s : board().AllSlots())
        if (!s->GetBlock() && (!s->GetChip() || s->GetChip()->move)) {
          ++inputWithAnOpenCell;
          break;
        }
    }
    EXPECT_EQ(Count(c.kind), 0);
    EXPECT_EQ(inputWhileCutting, 0);
    EXPECT_EQ(inputWithAnOpenCell, 0);
    ExpectSettledAndQuiet();
  }
}

}  // namespace
