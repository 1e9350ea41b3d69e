// Two specials swapped together (and a rainbow bomb with a plain candy) through the real input, board
// and level controller: the area each pair of the combination table clears, its score, and a board
// handed back with every busy counter at 0, no cell left closed and every effect back in its pool.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>

#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Random.h"
#include "engine/pool/ObjectPool.h"
#include "game/board/combos/BombMixEffect.h"
#include "game/board/combos/DropLockHold.h"
#include "game/board/SpawnStringBlock.h"
#include "game/board/SlotForChip.h"
#include "game/board/blockers/SpriteDrink.h"
#include "game/board/combos/RainbowRainbowMixEffect.h"
#include "game/level/CombinationTestSupport.h"
#include "game/level/LevelPlayTestSupport.h"
#include "game/level/ScoreManager.h"

namespace {

using game::ChipType;
using game::Side;
using level_test::LevelPlayTest;

using combo_test::Cell;
using combo_test::Cells;
using combo_test::kUnit;
using combo_test::Rect;
using combo_test::Union;

class CombinationTest : public combo_test::CombinationFixture {};

TEST_F(CombinationTest, EachPairClearsItsAreaAndScoresItsPieces) {
  // The pairs stand in the top row, so nothing is left above what they clear and nothing falls.
  // The swiped piece leaves its cell empty and is not scored; the effect sits on the other cell.
  struct Case {
    const char* pair;
    std::string swiped, onto;  // at (3, 8) and (4, 8)
    Side side;                 // the swipe: from (3, 8) to the right, or from (4, 8) to the left
    Cells cleared;
    int pieces;  // scored by the effect and the specials it sets off
  };
  const Cell left{3, 8}, right{4, 8};
  const Cells row8 = Rect(0, 8, 8, 8);
  const Case cases[] = {
      // The 5x5 square around (4, 8) on the board: 15 cells, less the swiped piece's.
      {"bomb + bomb", "N5B", "N5B", Side::Right, Rect(2, 6, 6, 8), 14},
      // Row 8 and column 4; the centre is crushed only without its chip.
      {"line + line", "N5H", "N5V", Side::Right, Union(row8, Rect(4, 0, 4, 8)), 15},
      {"line + line, both horizontal", "N5H", "N5H", Side::Right, Union(row8, Rect(4, 0, 4, 8)), 15},
      {"line + line, both vertical", "N5V", "N5V", Side::Right, Union(row8, Rect(4, 0, 4, 8)), 15},
      // Rows 7 and 8 (row 9 is off the board), without the effect's own cell (3, 8).
      {"horizontal line + bomb", "N5B", "N5H", Side::Left, Rect(0, 7, 8, 8), 16},
      // Columns 2 to 4 from top to bottom.
      {"vertical line + bomb", "N5B", "N5V", Side::Left, Rect(2, 0, 4, 8), 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pair);
    Play({{left, c.swiped}, {right, c.onto}});
    if (c.side == Side::Right)
      SwipeToward(3, 8, Side::Right);
    else
      SwipeToward(4, 8, Side::Left);
    ExpectHandedBack();
    EXPECT_EQ(gm().moveCount, 19) << "the combination used one move";
    EXPECT_EQ(EmptyCells(), c.cleared);
    EXPECT_EQ(gm().score, c.pieces * kUnit);
  }
}

TEST_F(CombinationTest, RainbowPairsSweepTheColourOfTheirPartner) {
  // Blue (index 4) is not in the pattern: only the cells given hold it.
  struct Case {
    const char* pair;
    std::string partner;
    Cells cleared;
    int pieces;
  };
  const Case cases[] = {
      // The two blue candies and the effect itself, which carries the blue of the candy it took.
      {"rainbow + plain", "N5", {{0, 8}, {3, 8}, {4, 8}, {8, 8}}, 3},
      // Both blue candies become bombs in the corners and go off: five cells each on the board.
      {"rainbow + bomb",
       "N5B",
       Union(Union(Cells{{0, 8}, {1, 8}, {2, 8}, {0, 7}, {0, 6}, {1, 7}}, Cells{{8, 8}, {7, 8}, {6, 8}, {8, 7}, {8, 6}, {7, 7}}),
             Cells{{3, 8}, {4, 8}}),
       10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pair);
    Play({{{3, 8}, "N0W"}, {{4, 8}, c.partner}, {{0, 8}, "N5"}, {{8, 8}, "N5"}});
    SwipeToward(3, 8, Side::Right);
    ExpectHandedBack();
    EXPECT_EQ(EmptyCells(), c.cleared);
    EXPECT_EQ(gm().score, c.pieces * kUnit);
  }
}

TEST_F(CombinationTest, RainbowAndLineBombTurnsTheColourIntoLineBombsThatGoOff) {
  // One blue candy in the top left corner becomes a horizontal or a vertical line bomb at random;
  // either way it sweeps its whole line.
  for (const char* partner : {"N5H", "N5V"}) {
    for (uint32_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(std::string(partner) + " seed " + std::to_string(seed));
      Play({{{3, 8}, "N0W"}, {{4, 8}, partner}, {{0, 8}, "N5"}});
      engine::Random::seed(seed);
      SwipeToward(3, 8, Side::Right);
      ChipType made = ChipType::None;
      for (int i = 0; i < 100 && made == ChipType::None; ++i) {
        frames(1);
        if (game::Chip* c = chip(0, 8); c && (c->chipType == ChipType::HBomb || c->chipType == ChipType::VBomb))
          made = c->chipType;
      }
      ASSERT_NE(made, ChipType::None) << "the blue candy never became a line bomb";
      EXPECT_EQ(chip(0, 8)->id, level_test::kBlue);
      ExpectHandedBack();
      if (made == ChipType::HBomb) {
        // Row 8: six candies; the rainbow's cell was empty already, and the effect has left (4, 8)
        // 0.2 s after the last special went off, before the sweep comes by at 0.32 s.
        EXPECT_EQ(EmptyCells(), Rect(0, 8, 8, 8));
        EXPECT_EQ(gm().score, 6 * kUnit);
      } else {
        EXPECT_EQ(EmptyCells(), Union(Rect(0, 0, 0, 8), Cells{{3, 8}, {4, 8}}));
        EXPECT_EQ(gm().score, 8 * kUnit);
      }
    }
  }
}

TEST_F(CombinationTest, TwoRainbowBombsWaveOverTheWholeBoard) {
  InstallLevel(81, level_test::PatternBoard({{{3, 8}, "N0W:G"}, {{4, 8}, "N0W:G"}}), "", 20);
  StartLevel(81);
  ASSERT_TRUE(RunUntilTakesInput());
  engine::AudioRecorder& sounds = *engine->audio().recorder();
  sounds.clear();
  SwipeToward(3, 8, Side::Right);
  for (int i = 0; i < 30 && !EffectOut(); ++i) frames(1);
  ASSERT_TRUE(EffectOut());
  // Nothing falls from the merge to the end of the wave, so the score the wave adds stands alone:
  // every cell but the swiped bomb's, the merged bomb on (4, 8) included.
  int frames_ = 0;
  while (EffectOut() && frames_++ < 1000) {
    EXPECT_TRUE(gm().isLockDrop);
    frames(1);
  }
  ASSERT_FALSE(EffectOut());
  EXPECT_EQ(gm().score, 80 * kUnit);
  // The merge takes 2.5 s, the first ring 0.12 s more, and the rings from (4, 8) to the bottom
  // corners at a distance of 8.9 cells nine steps of 0.1 s.
  EXPECT_NEAR(frames_ * 0.02, 2.5 + 0.12 + 0.9, 0.05);
  EXPECT_EQ(sounds.played("BZ_ingame_sfx_5151").size(), 1u) << "the merge's sound";
  ExpectHandedBack();
}

TEST_F(CombinationTest, TheWaveTakesEachCellOnceRingByRing) {
  struct Case {
    Cell centre;
    int lastRing;  // the ring that takes the farthest cell of a 9x9 board
  };
  for (const Case& c : {Case{{4, 4}, 6}, Case{{0, 0}, 12}, Case{{8, 4}, 9}}) {
    SCOPED_TRACE(std::to_string(c.centre.first) + "," + std::to_string(c.centre.second));
    std::set<Cell> seen;
    int last = 0;
    for (int r = 1; r <= game::RainbowRainbowMixEffect::kLastRing; ++r)
      for (const auto& [x, y] : game::RainbowRainbowMixEffect::Ring(c.centre.first, c.centre.second, r)) {
        EXPECT_TRUE(seen.insert({x, y}).second) << "cell " << x << "," << y << " in two rings";
        if (x >= 0 && y >= 0 && x < 9 && y < 9) last = r;
      }
    EXPECT_EQ(last, c.lastRing);
    EXPECT_EQ(game::RainbowRainbowMixEffect::Ring(c.centre.first, c.centre.second, 1).size(), 5u);
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y) EXPECT_TRUE(seen.count({x, y})) << "cell " << x << "," << y << " never reached";
  }
}

TEST_F(CombinationTest, AnEffectEndingDuringAnotherLeavesTheOthersCellsClosed) {
  // The two rainbow bombs merge for 2.5 s with their cell closed. Meanwhile a rainbow bomb elsewhere
  // is crushed by a colour the board lacks: its sweep finds nothing and ends after 1.1 s.
  InstallLevel(82, level_test::PatternBoard({{{3, 8}, "N0W:G"}, {{4, 8}, "N0W:G"}, {{1, 2}, "N0W"}}), "", 20);
  StartLevel(82);
  ASSERT_TRUE(RunUntilTakesInput());
  SwipeToward(3, 8, Side::Right);
  frames(5);
  board().SlotCrush(1, 2, false, game::ScoreType::Match3, true, 0, level_test::kBlue, Side::Null, false, -1);
  Wait(1.5);
  EXPECT_TRUE(EffectOut()) << "the merge still runs";
  EXPECT_EQ(chip(1, 2), nullptr) << "the crushed bomb's sweep has ended and left its cell";
  EXPECT_TRUE(slot(4, 8)->isPausingGravity) << "the merge's cell stays closed";
  EXPECT_TRUE(gm().isLockDrop) << "and nothing falls while it runs";
  ExpectHandedBack();
}

TEST_F(CombinationTest, TheSwappedWaveForcesDrinksAndTheBoostersWaveSetsFactoriesSpewing) {
  // A blue drink with one level left, which no crush by the wave's colour reaches on its own, and
  // a blue jar; the refill never drops blue.
  const testing_support::BoardCells cells = {{{1, 2}, "O11.5.H1"}, {{6, 1}, "O3.5"}};
  auto blue = [&] {
    int n = 0;
    for (game::Slot* s : board().AllSlots())
      if (s->GetChip() && s->GetChip()->id == level_test::kBlue) ++n;
    return n;
  };
  struct Case {
    bool booster;
    bool drinkLeft;
    bool spewed;
  };
  for (const Case& c : {Case{false, false, false}, Case{true, true, true}}) {
    SCOPED_TRACE(c.booster ? "the booster's wave" : "two rainbow bombs");
    auto withPair = cells;
    if (!c.booster) {
      withPair.emplace(Cell{3, 8}, "N0W:G");
      withPair.emplace(Cell{4, 8}, "N0W:G");
    }
    InstallLevel(83, level_test::PatternBoard(withPair), "", 20);
    StartLevel(83);
    ASSERT_TRUE(RunUntilTakesInput());
    ASSERT_NE(slot(1, 2)->GetBlock(), nullptr);
    if (c.booster) {
      // As the candy pack does it: the cell's candy goes and the effect takes its place.
      game::Chip* old = chip(4, 4);
      ASSERT_NE(old, nullptr);
      old->DestroyChip(-1, Side::Null, false);
      engine::GameObject* go =
          game::SpawnStringBlock::GetSpawnBlockObject(game::SpawnStringBlockType::RainbowRainbowMixEffect);
      auto* wave = go ? go->getComponent<game::RainbowRainbowMixEffect>() : nullptr;
      ASSERT_NE(wave, nullptr);
      slot(4, 4)->slotForChip->SetChip(wave);
      engine::RoutineHandle done = wave->StartBoosterKingCandyEffect();
      for (int i = 0; i < 500 && !done.done(); ++i) frames(1);
      EXPECT_TRUE(done.done()) << "the booster's wave never ended";
      gm().TurnEndAfterUsingBooster();
    } else {
      SwipeToward(3, 8, Side::Right);
    }
    ExpectHandedBack();
    Wait(3);
    ExpectHandedBack();
    EXPECT_EQ(slot(1, 2)->GetBlock() != nullptr, c.drinkLeft);
    EXPECT_EQ(blue() > 0, c.spewed);
  }
}

TEST(CombinationTableTest, PairsCombineInEitherOrderAndNoOthers) {
  using game::SpawnStringBlockType;
  using T = std::optional<SpawnStringBlockType>;
  game::BombMixEffect::Initialize();
  game::BombMixEffect::Initialize();
  EXPECT_EQ(game::BombMixEffect::data().size(), 16u) << "a second Initialize adds nothing";
  struct Case {
    ChipType a, b;
    T effect;
  };
  const Case cases[] = {
      {ChipType::SimpleBomb, ChipType::SimpleBomb, SpawnStringBlockType::SimpleSimpleMixEffect},
      {ChipType::HBomb, ChipType::VBomb, SpawnStringBlockType::HVBombMixEffect},
      {ChipType::VBomb, ChipType::VBomb, SpawnStringBlockType::HVBombMixEffect},
      {ChipType::SimpleBomb, ChipType::HBomb, SpawnStringBlockType::SimpleHBombMixEffect},
      {ChipType::SimpleBomb, ChipType::VBomb, SpawnStringBlockType::SimpleVBombMixEffect},
      {ChipType::SimpleChip, ChipType::RainbowBomb, SpawnStringBlockType::RainbowChipMixEffect},
      {ChipType::RainbowBomb, ChipType::RainbowBomb, SpawnStringBlockType::RainbowRainbowMixEffect},
      {ChipType::SimpleBomb, ChipType::RainbowBomb, SpawnStringBlockType::RainbowSimpleMixEffect},
      {ChipType::HBomb, ChipType::RainbowBomb, SpawnStringBlockType::RainbowHBombMixEffect},
      {ChipType::VBomb, ChipType::RainbowBomb, SpawnStringBlockType::RainbowVBombMixEffect},
      {ChipType::CandyChip, ChipType::CandyChip, SpawnStringBlockType::LargeCandyMixEffect},
      {ChipType::HBomb, ChipType::CandyChip, SpawnStringBlockType::SmallCandyHVBombMixEffect},
      {ChipType::CandyChip, ChipType::VBomb, SpawnStringBlockType::SmallCandyHVBombMixEffect},
      {ChipType::SimpleBomb, ChipType::CandyChip, SpawnStringBlockType::SmallCandySimpleBombMixEffect},
      {ChipType::RainbowBomb, ChipType::CandyChip, SpawnStringBlockType::SmallCandyRainbowBombMixEffect},
      {ChipType::SimpleChip, ChipType::SimpleChip, std::nullopt},
      {ChipType::SimpleChip, ChipType::HBomb, std::nullopt},
      {ChipType::CandyChip, ChipType::SimpleChip, std::nullopt},
      {ChipType::BringDown, ChipType::RainbowBomb, std::nullopt},
      {ChipType::BringDown, ChipType::CandyChip, std::nullopt},
  };
  for (const Case& c : cases) {
    for (const game::BombPair& pair : {game::BombPair(c.a, c.b), game::BombPair(c.b, c.a)}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(pair.a)) + " + " + std::to_string(static_cast<int>(pair.b)));
      EXPECT_EQ(game::BombMixEffect::ContainsPair(pair.a, pair.b), c.effect.has_value());
      auto it = game::BombMixEffect::data().find(pair);
      EXPECT_EQ(it == game::BombMixEffect::data().end() ? T() : T(it->second), c.effect);
    }
    EXPECT_EQ(std::hash<game::BombPair>()({c.a, c.b}), std::hash<game::BombPair>()({c.b, c.a}));
  }
}

TEST_F(CombinationTest, OnAJellyLevelThePairSpreadsItsJellyBeforeTheEffectStarts) {
  // Two rainbow bombs merge for 2.5 s before their wave crushes anything, so what is painted a few
  // frames after the swipe was painted by the making of the effect.
  for (game::GoalTarget goal : {game::GoalTarget::Jelly, game::GoalTarget::Score}) {
    const bool jelly = goal == game::GoalTarget::Jelly;
    SCOPED_TRACE(jelly ? "jelly level" : "score level");
    InstallLevel(84, level_test::PatternBoard({{{3, 4}, "N0W:J"}, {{4, 4}, "N0W"}}), jelly ? "J:1" : "", 20,
                 level_test::kPatternRefill, goal);
    StartLevel(84);
    ASSERT_TRUE(RunUntilTakesInput());
    ASSERT_FALSE(slot(4, 4)->IsPaintedJelly);
    SwipeToward(3, 4, Side::Right);
    for (int i = 0; i < 30 && !EffectOut(); ++i) frames(1);
    ASSERT_TRUE(EffectOut());
    frames(3);
    EXPECT_EQ(slot(4, 4)->IsPaintedJelly, jelly);
    // The jelly level is won by the pair; its festival is over before the board is handed back.
    if (jelly) {
      for (int i = 0; i < 3000 && !gm().isGameResult; ++i) frames(1);
      ASSERT_TRUE(gm().IsGameWin());
      ASSERT_TRUE(RunUntilFestivalEnds());
    }
    ExpectHandedBack();
  }
}

TEST_F(CombinationTest, TheSwipedPiecesCellRefillsSoonAndTheEffectsCellOnlyAfterIt) {
  Play({{{3, 4}, "N5B"}, {{4, 4}, "N5B"}});
  SwipeToward(3, 4, Side::Right);
  for (int i = 0; i < 30 && !EffectOut(); ++i) frames(1);
  ASSERT_TRUE(EffectOut());
  Wait(0.2);
  EXPECT_TRUE(slot(3, 4)->isPausingGravity) << "the swiped piece's cell is held for 0.24 s";
  Wait(0.1);
  EXPECT_FALSE(slot(3, 4)->isPausingGravity);
  EXPECT_TRUE(slot(4, 4)->isPausingGravity) << "the effect's cell stays closed while the effect holds";
  Wait(0.6);
  EXPECT_TRUE(slot(4, 4)->isPausingGravity);
  Wait(0.2);
  EXPECT_FALSE(EffectOut());
  EXPECT_FALSE(slot(4, 4)->isPausingGravity);
  ExpectHandedBack();
}

TEST_F(CombinationTest, EachEffectWorksForItsOwnTimeWithItsOwnSound) {
  // From the effect's making to its return to the pool, swiped from (3, 4) onto (4, 4), with two
  // blue candies far apart for the rainbows. A wait lasts whole frames of 0.02 s.
  auto w = [](double s) { return std::ceil(s / 0.02 - 1e-6) * 0.02; };
  struct Case {
    const char* pair;
    std::string swiped, onto;
    double seconds;
    const char* sound;
  };
  const char* const kMixSounds[] = {"BZ_ingame_sfx_3333", "BZ_ingame_sfx_4141", "BZ_ingame_sfx_4133",
                                    "BZ_ingame_sfx_15_start", "BZ_ingame_sfx_5151"};
  const Case cases[] = {
      {"bomb + bomb: a 1.0 s hold", "N5B", "N5B", w(1.0), "BZ_ingame_sfx_3333"},
      // 0.15 s, four steps of 0.04 s that find cells on either side, 0.12 s: the steps beyond the
      // board's edge take no time.
      {"line + line", "N5H", "N5V", w(0.15) + 4 * w(0.04) + w(0.12), "BZ_ingame_sfx_4141"},
      // 0.3 s and one step of 0.05 s per column of the board, wherever the effect stands.
      {"horizontal line + bomb", "N5H", "N5B", w(0.3) + 9 * w(0.05), "BZ_ingame_sfx_4133"},
      {"vertical line + bomb", "N5V", "N5B", w(0.3) + 9 * w(0.05), "BZ_ingame_sfx_4133"},
      // 0.1 s, a throw every 0.1 s to the two candies and the effect's own cell, a 1.0 s hold.
      {"rainbow + plain", "N0W", "N5", w(0.1) + 3 * w(0.1) + w(1.0), "BZ_ingame_sfx_15_start"},
      // Two candies made bombs 0.1 s apart, 0.3 s, both set off 0.1 s apart, 0.1 s.
      {"rainbow + bomb", "N0W", "N5B", 2 * w(0.1) + w(0.3) + 2 * w(0.1) + w(0.1), "BZ_ingame_sfx_15_start"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pair);
    Play({{{3, 4}, c.swiped}, {{4, 4}, c.onto}, {{0, 8}, "N5"}, {{8, 0}, "N5"}});
    engine::AudioRecorder& sounds = *engine->audio().recorder();
    sounds.clear();
    SwipeToward(3, 4, Side::Right);
    for (int i = 0; i < 30 && !EffectOut(); ++i) frames(1);
    ASSERT_TRUE(EffectOut());
    int n = 0;
    while (EffectOut() && n < 500) {
      frames(1);
      ++n;
    }
    EXPECT_NEAR(n * 0.02, c.seconds, 0.03);
    EXPECT_GE(sounds.played("BZ_ingame_sfx_fusion").size(), 1u) << "the two pieces fuse";
    for (const char* sound : kMixSounds)
      EXPECT_EQ(sounds.played(sound).size(), sound == std::string(c.sound) ? 1u : 0u) << sound;
    ExpectHandedBack();
  }
}

TEST_F(CombinationTest, RainbowAndLineBombSetsOffTheLineBombsAlreadyOnTheBoardFirst) {
  // A red vertical line bomb in the top right corner; the two blue candies become line bombs.
  Play({{{3, 4}, "N0W"}, {{4, 4}, "N5H"}, {{0, 8}, "N5"}, {{8, 0}, "N5"}, {{8, 8}, "N1V"}});
  auto gone = [&](int x, int y) {
    game::Chip* c = chip(x, y);
    return !c || c->destroing;
  };
  SwipeToward(3, 4, Side::Right);
  int made = -1, redOff = -1, blueOff = -1;
  for (int f = 0; f < 300 && (redOff < 0 || blueOff < 0); ++f) {
    frames(1);
    game::Chip* last = chip(8, 0);
    if (made < 0 && last && last->chipType != ChipType::SimpleChip) made = f;
    if (redOff < 0 && gone(8, 8)) redOff = f;
    if (blueOff < 0 && made >= 0 && (gone(0, 8) || gone(8, 0))) blueOff = f;
  }
  ASSERT_GE(made, 0) << "the blue candies never became line bombs";
  ASSERT_GE(redOff, 0);
  ASSERT_GE(blueOff, 0);
  EXPECT_GE((redOff - made) * 0.02, 0.3 - 0.03) << "0.3 s pass between the last one made and the first set off";
  EXPECT_LT(redOff, blueOff) << "the line bomb that stood on the board goes off before the new ones";
  ExpectHandedBack();
}

}  // namespace
