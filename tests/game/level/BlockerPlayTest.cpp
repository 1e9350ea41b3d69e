// Blockers on small fixture levels played through the real board and level controller: what a match
// beside or on them does, what each leaves in the board data and in the counts of its goal, and that
// the board ends idle with every busy counter back at 0.
#include <gtest/gtest.h>

#include "game/board/BlockInterface.h"
#include "game/board/RockCandy.h"
#include "game/board/blockers/Crunky.h"
#include "game/board/blockers/SpriteDrink.h"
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
  int Goal(CollectBlockType t) { return gm().countOfEachTargetCount[static_cast<size_t>(t)]; }
  IBlockType Kind(int x, int y) { return board().boardData->blocks[x][y]; }
  game::BlockInterface* Block(int x, int y) { return slot(x, y)->GetBlock(); }
  // Once the board takes input again: every open cell filled and resting, every counter back at 0.
  void ExpectSettledAndQuiet() {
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
      {"O2.3", "O2:2", CollectBlockType::Crunky, IBlockType::Crunky_HP3, 2},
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

}  // namespace
