// The pool template-name tables, the templates behind them, and the border pieces chosen per corner.
#include <filesystem>

#include "engine/core/World.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/Templates.h"
#include "game/GameScenes.h"
#include "game/board/BoardPools.h"
#include "game/board/BoardTestSupport.h"
#include "game/board/SpawnStringBlock.h"
#include "game/board/SpawnStringEffect.h"
#include "game/board/SpawnStringGamePlaying.h"
#include "support/LogCapture.h"

namespace {

using board_test::BoardTest;
using B = game::SpawnStringBlockType;
using E = game::SpawnStringEffectType;
using O = game::BoardOutlineType;

// Looks up a sample of names by literal value rather than testing all of them. The rows chosen
// include plain one-letter colour suffixes, names that follow no pattern, and members whose text
// differs from what the enumerator suggests.
TEST(SpawnTables, NamesFollowTheTables) {
  EXPECT_EQ(game::SpawnStringBlock::Get(B::RainbowBomb), "EffRainbow");
  EXPECT_EQ(game::SpawnStringBlock::Get(B::SmallCandy), "EffSmallCandy");
  EXPECT_EQ(game::SpawnStringBlock::Get(B::SimpleBlockYellow), "EffSimpleY");
  EXPECT_EQ(game::SpawnStringBlock::Get(B::VBombPurple), "EffVBombP");
  EXPECT_EQ(game::SpawnStringBlock::Get(B::RainbowVBombMixEffect), "RainbowVBombMixEffect");
  EXPECT_EQ(game::SpawnStringBlock::Get(B::HBombMakeGreen), "EffHBombMakeG");
  EXPECT_EQ(game::SpawnStringBlock::Get(B::LargeCandyMake), "EffLargeCandyMake");
  EXPECT_EQ(game::SpawnStringEffect::Get(E::SmallCandyBombMixLinePurple), "EffSmallCandyBombMixLineP");
  EXPECT_EQ(game::SpawnStringEffect::Get(E::BringDownEffectSwallowBag), "Obstacle_bd_bag");
  // Both purple jam members map to assets with yellow in their names, while the red one below uses
  // a different stem. Building these names from the colour would therefore break the lookup.
  EXPECT_EQ(game::SpawnStringEffect::Get(E::JamShootPurple), "Eff_jam_yellow_attack");
  EXPECT_EQ(game::SpawnStringEffect::Get(E::JamSpreadPurple), "Eff_jam_yellow_damage");
  EXPECT_EQ(game::SpawnStringEffect::Get(E::JamShootRed), "Eff_jam_shot_red");
  EXPECT_EQ(game::SpawnStringEffect::Get(E::CandyCollectTailBlockBlue), "Eff_Collect_block_Blue");
  EXPECT_EQ(game::SpawnStringEffect::Get(E::RainbowIdleAnimation), "Eff_Rainbow_idle");
  EXPECT_EQ(game::SpawnStringEffect::Get(E::PocketGoalInLeft), "Eff_pocket_in_left");
  EXPECT_EQ(game::SpawnStringGamePlaying::Get(game::SpawnStringGamePlayingType::PocketCollect),
            "Obstacle_Pocket_collect_02");
  // The tables' own entries plus the names this board gives the members the tables leave open.
  EXPECT_EQ(game::SpawnStringBlock::dicSpawnStringType().Count(), 58u + 10u + 10u);
  // The sum is 164 here and 78 for the block table above. An entry added or dropped changes the
  // count even when no lookup above touches it, so the matching term has to change with the table.
  EXPECT_EQ(game::SpawnStringEffect::dicSpawnStringType().Count(), 66u + 4u + 56u + 38u);
  EXPECT_EQ(game::SpawnStringGamePlaying::dicSpawnStringType().Count(), 17u);
}

// Gathers pool and name pairs first and checks them in one loop at the end. Only the existence of
// each template is tested here; nothing is instantiated.
TEST_F(BoardTest, EveryBoardPieceNamedInTheTablesHasItsTemplate) {
  std::vector<std::pair<std::string, std::string>> pieces;
  // Relies on the enumerators lying in runs of six, one per colour in the same order. Base 52, for
  // instance, covers 52 to 57 and the next run starts at 58, so an enumerator inserted inside or
  // before a run shifts what these numbers select.
  for (int c = 0; c < 6; ++c) {
    pieces.emplace_back("Blocks", game::SpawnStringBlock::Get(static_cast<B>(c)));
    pieces.emplace_back("Blocks", game::SpawnStringBlock::Get(static_cast<B>(46 + c)));
    pieces.emplace_back("GameEffect", game::SpawnStringEffect::Get(static_cast<E>(c)));
    // The special candies, their creation and crush effects and the goal pieces' flights.
    for (int base : {6, 12, 18, 52, 58, 64})
      pieces.emplace_back("Blocks", game::SpawnStringBlock::Get(static_cast<B>(base + c)));
    for (int base : {6, 12, 18, 91, 97})
      pieces.emplace_back("GameEffect", game::SpawnStringEffect::Get(static_cast<E>(base + c)));
  }
  for (B b : {B::RainbowBomb, B::RainbowBombUse, B::SmallCandy, B::RainbowChipMixEffect, B::RainbowBombMake,
              B::SmallCandyMake})
    pieces.emplace_back("Blocks", game::SpawnStringBlock::Get(b));
  for (E e : {E::RainbowThrow, E::CollectMakeRainbowBlock})
    pieces.emplace_back("GameEffect", game::SpawnStringEffect::Get(e));
  // The rolling candies, their combinations' pieces and visuals in every colour.
  for (int b = static_cast<int>(B::LargeCandyMixEffect); b <= static_cast<int>(B::CandyAfterMixEffectHVBomb); ++b)
    pieces.emplace_back("Blocks", game::SpawnStringBlock::Get(static_cast<B>(b)));
  for (B b : {B::LargeCandyMake, B::SmallCandyRolling, B::LargeCandyRolling})
    pieces.emplace_back("Blocks", game::SpawnStringBlock::Get(b));
  // Walks the enum by value with both ends included, so a member declared between the two is
  // checked without being listed here and needs a template of its own.
  for (int e = static_cast<int>(E::CandyCrush); e <= static_cast<int>(E::LargeCandyCrush); ++e)
    pieces.emplace_back("GameEffect", game::SpawnStringEffect::Get(static_cast<E>(e)));
  for (int e = static_cast<int>(E::SmallCandyHVMixMakeRed); e <= static_cast<int>(E::SmallCandyBombMixLinePurple); ++e)
    pieces.emplace_back("GameEffect", game::SpawnStringEffect::Get(static_cast<E>(e)));
  for (B b : {B::BringDownObjectHat, B::BringDownObjectBag, B::BringDownObjectShoes, B::OreoCracker})
    pieces.emplace_back("Blocks", game::SpawnStringBlock::Get(b));
  for (E e : {E::ScoreEffect, E::JamShootPurple, E::JamSpreadPurple, E::JellyLayerMake, E::FillingSweetMilk,
              E::FillingSweetMilkDiagonal, E::ChameleonChipIdle, E::ChameleonChipAction})
    pieces.emplace_back("GameEffect", game::SpawnStringEffect::Get(e));
  // A non-fatal check, so one run reports every missing template instead of stopping at the first.
  for (auto& [pool, name] : pieces) EXPECT_TRUE(engine::Templates::exists(pool + "/" + name)) << pool << "/" << name;
}

TEST_F(BoardTest, EveryBoardTemplateBuildsWithoutErrors) {
  // Everything the game registers (components, object layers), as in the game.
  game::registerGameScenes(engine->scenes());
  // Created after the registration, so the final check concerns what building the templates logs.
  testing_support::LogCapture log(engine::LogLevel::Error);
  int built = 0;
  for (const char* folder : {"Blocks", "GameEffect", "Board"})
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(SWEETMATCH_SOURCE_ASSETS) / "templates" / folder)) {
      // The recursive walk also yields the subfolders themselves, and this skips them along with
      // other file types.
      if (entry.path().extension() != ".xml") continue;
      const std::string name =
          std::filesystem::relative(entry.path(), std::filesystem::path(SWEETMATCH_SOURCE_ASSETS) / "templates")
              .replace_extension()
              .generic_string();
      engine::GameObject* go = engine::Templates::instantiate(name);
      EXPECT_NE(go, nullptr) << name;
      // Destroyed at once so that instances do not pile up in the world while the folders are
      // walked.
      if (go) engine::destroyImmediate(go);
      ++built;
    }
  // Without a lower bound the test would pass on empty folders, since the loop would then have
  // nothing to fail on.
  EXPECT_GT(built, 50);
  // The streamed message is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST_F(BoardTest, SpawningByMemberUsesThePoolsFolder) {
  InstallBoard(40, board_test::FullBoard());
  Build(40);
  // Index 2 is yellow, hence the Y suffix expected below. Asking the GameEffect pool for the
  // object's template also shows which pool it came from.
  engine::GameObject* go = game::SpawnStringEffect::GetSpawnEffectObjectSimpleChipCrush(2);
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(game::BoardPools::Get(game::BoardPools::kGameEffect)->templateOf(go), "EffSimpleRemoveY");
  EXPECT_EQ(game::SpawnStringBlock::GetSpawnBlockObject(B::CandyBombRed), nullptr) << "no name, nothing spawned";
}

TEST_F(BoardTest, EachCornerPointGetsThePieceOfItsNeighbourhood) {
  // An isolated cell at (1, 1), an L of three cells at (4..5, 4..5) without (5, 5), and two cells
  // touching at a corner: (7, 1) and (8, 2).
  std::map<std::pair<int, int>, std::string> cells;
  // Every cell is written as a hole first, because a cell left out of the map would be filled with
  // a candy.
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) cells[{x, y}] = "0";
  // Assignment is needed to replace the holes; emplace would keep the existing entries.
  for (auto p : {std::pair{1, 1}, {4, 4}, {5, 4}, {4, 5}, {7, 1}, {8, 2}}) cells[p] = "R";
  InstallBoard(41, board_test::BoardText(cells));
  Build(41);
  // A corner is a grid point, not a cell: (i, j) is the lower-left corner of cell (i, j), with y
  // pointing up. It touches the cells (i-1, j-1), (i, j-1), (i-1, j) and (i, j).
  struct Corner {
    int i, j;
    O type;
  };
  // Point (5, 4) has (4, 4) and (5, 4) above it and nothing below, which gives the bottom edge HB.
  // Point (5, 5) touches all three cells of the L and gives LB, and (8, 2) touches only the
  // diagonal pair (7, 1) and (8, 2), which gives LT_RB. Points with no cell around them, such as
  // (3, 3), give Null.
  const Corner corners[] = {
      {1, 2, O::RoundLT}, {2, 2, O::RoundRT}, {1, 1, O::RoundLB}, {2, 1, O::RoundRB}, {3, 3, O::Null},  {5, 5, O::LB},
      {4, 6, O::RoundLT}, {6, 4, O::RoundRB}, {5, 4, O::HB},      {4, 5, O::VL},      {8, 2, O::LT_RB}, {6, 6, O::Null},
  };
  for (const Corner& c : corners) EXPECT_EQ(board().GetOutlineType(c.i, c.j), c.type) << "corner " << c.i << "," << c.j;
  // The pieces are placed at their offsets from the cell they belong to.
  std::map<std::string, engine::Vec3> placed;
  for (size_t k = 0; k < board().BoardOutlineGroup->childCount(); ++k) {
    engine::GameObject* piece = board().BoardOutlineGroup->child(k);
    // Coordinates are cut to whole numbers to form the key, so the lookup below has to cut its
    // expected position in the same way.
    placed[piece->name() + "@" + std::to_string(static_cast<int>(piece->transform().position().x)) + "," +
           std::to_string(static_cast<int>(piece->transform().position().y))] = piece->transform().position();
  }
  const engine::Vec3 cell = board().GetSlotPosition(1, 1);
  const engine::Vec3 expect = cell + engine::Vec3{-20, 20, 0};
  EXPECT_TRUE(placed.count("Outline_RoundLT@" + std::to_string(static_cast<int>(expect.x)) + "," +
                           std::to_string(static_cast<int>(expect.y))))
      << "the top-left round corner of the isolated cell";
  size_t pieces = 0;
  // Nine cells a side have ten grid points a side, so the loops include 9. Of these 100 points
  // only 19 touch a cell here: 4 around the isolated cell, 8 around the L and 7 around the
  // diagonal pair, which share one.
  for (int i = 0; i <= 9; ++i)
    for (int j = 0; j <= 9; ++j) pieces += board().GetOutlineType(i, j) != O::Null ? 1 : 0;
  EXPECT_EQ(board().BoardOutlineGroup->childCount(), pieces);
}

TEST_F(BoardTest, ADiggingBoardHasSquareCornersAndFillsItsGaps) {
  InstallBoard(42, board_test::FullBoard({{{0, 0}, "0"}}), "", game::GoalTarget::Digging);
  Build(42);
  EXPECT_NE(board().GetSlot(0, 0), nullptr) << "a gap becomes a blank cell on a digging board";
  // The board data is rewritten too, not just the slot created.
  EXPECT_EQ(board().boardData->blocks[0][0], game::IBlockType::DiggingBlank);
  // Piece names carry their outline type, as in Outline_RoundLT, so searching for Round covers all
  // four round corners.
  for (size_t k = 0; k < board().BoardOutlineGroup->childCount(); ++k)
    EXPECT_EQ(board().BoardOutlineGroup->child(k)->name().find("Round"), std::string::npos);
}

// Slots are 68 apart, so half a cell is 34. With 1 empty column on the left and 2 on the right,
// columns 1 to 6 remain; their middle is 3.5 instead of 4, and the group moves right by 34.
// Margins of 1 and 3 add up to an even number and give no shift, although the remaining columns
// are a whole cell off the middle.
TEST_F(BoardTest, TheSlotGroupShiftsHalfACellTowardTheMiddleForAnOddMargin) {
  struct Case {
    int emptyLeft, emptyRight;
    float x;
  };
  for (const Case& c : {Case{1, 2, 34}, Case{2, 1, -34}, Case{1, 3, 0}, Case{0, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.emptyLeft) + "/" + std::to_string(c.emptyRight));
    // Each case needs a fresh engine and empty level tables, as all of them install the same level
    // 43. Tearing down first keeps the calls paired with the fixture's own SetUp before the loop
    // and TearDown after it.
    TearDown();
    SetUp();
    std::map<std::pair<int, int>, std::string> cells;
    for (int y = 0; y < 9; ++y) {
      for (int x = 0; x < c.emptyLeft; ++x) cells[{x, y}] = "0";
      // Counts back from the right edge: 2 empty columns start at 7 and cover 7 and 8, and 0
      // starts at 9, so nothing is cleared.
      for (int x = 9 - c.emptyRight; x < 9; ++x) cells[{x, y}] = "0";
    }
    InstallBoard(43, board_test::BoardText(cells));
    Build(43);
    EXPECT_FLOAT_EQ(board().slotGroup->transform().position().x, c.x);
  }
}

}  // namespace
