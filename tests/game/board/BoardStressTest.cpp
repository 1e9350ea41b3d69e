// Every shipped level's first board (and the fixture shapes the shipped ones lack) shaken by seeded
// waves, each a move: crushes of single cells, whole rows, 3x3 areas and delayed column sweeps, a
// special left on a cell, specials set off, two specials combined as a swap combines them, a rebuild
// of the board; some land while the previous wave still falls.
// Checked every frame: no busy counter below zero; after each settled wave: every counter back to
// 0, the move ended, every reachable cell filled with a chip resting exactly on its slot, no chip
// in two holders or loose; at the end, nothing left out of the pools. The same seed, the same board.
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "engine/render/Renderer.h"
#include "game/board/BoardPools.h"
#include "game/board/BoardTestSupport.h"
#include "game/board/SimpleChip.h"
#include "game/board/SlotForChip.h"
#include "game/board/SlotTeleport.h"
#include "game/board/blockers/PastryBag.h"
#include "game/board/combos/BombMixEffect.h"

namespace {

using board_test::BoardTest;

std::filesystem::path ShippedTables() { return std::filesystem::path(SWEETMATCH_SOURCE_ASSETS) / "table"; }

// Waves per board and seed: enough to crush every kind of cell on the way, few enough to run fast.
constexpr int kWaves = 12;

enum class Wave { Cells, Row, Area, DelayedColumn, Powerups, Specials, Combination, Rebuild, Count };

class BoardStressTest : public BoardTest {
 protected:
  // A fresh engine with the seed and no level tables.
  void Restart(uint32_t seed) {
    engine.reset();
    ClearTables();
    start(50, seed);
    engine->renderer().setDrawEnabled(false);  // nothing here looks at pixels
    game::registerBoardComponents();
  }
  // The level's first board from the shipped tables.
  void BuildShipped(int gid, uint32_t seed) {
    Restart(seed);
    std::string error;
    ASSERT_TRUE(game::LevelTables::Load(ShippedTables().string(), error)) << error;
    Build(gid);
    // A move's end waits for a jelly board's first jelly.
    for (int i = 0; i < 300 && !game::Slot::isFirstJellyComplete; ++i) frames(1);
  }

  void ExpectNoCounterBelowZero() {
    for (int value : {gm().animate, gm().matching, gm().gravity, gm().rolling, gm().fillingMilkEffectCount,
                      gm().throwingMoveEffectCount, gm().throwingCollectItemCount, gm().SpewingCandyFactoryCount})
      ASSERT_GE(value, 0) << "a busy counter went below zero";
  }

  // Frames, watching the counters every frame.
  void Step(int n) {
    for (int i = 0; i < n && !HasFatalFailure(); ++i) {
      frames(1);
      ExpectNoCounterBelowZero();
    }
  }
  // Frames until quiet, watching the counters every frame.
  void StepUntilQuiet(int maxFrames = 1500) {
    int quiet = 0, n = 0;
    while (n < maxFrames && quiet < 5) {
      Step(1);
      ++n;
      if (HasFatalFailure()) return;
      // A blocker's turn that holds the drop (a slime breeding, a bag's shot) is not rest either, nor
      // a goal piece on its way (a dug-up candy shows for a while before it flies).
      quiet = Idle() && !gm().isLockDrop && gm().throwingCollectItemCount == 0 ? quiet + 1 : 0;
    }
    ASSERT_LT(n, maxFrames) << "the board never came to rest";
  }

  // Every active chip sits in exactly one holder that points back at it; while the board still
  // moves, a chip in its crush animation or a combination effect at work may be out of a holder.
  void ExpectEveryChipHeldOnce(bool quiet = true) {
    std::set<game::Chip*> held;
    for (game::Slot* s : board().AllSlots()) {
      game::Chip* c = s->GetChip();
      if (!c) continue;
      EXPECT_TRUE(held.insert(c).second) << "one chip in two cells, again at " << s->x << "," << s->y;
      EXPECT_TRUE(c->gameObject()->activeInHierarchy()) << "an inactive chip held at " << s->x << "," << s->y;
      EXPECT_EQ(c->parentSlot.get(), s->slotForChip.get()) << "a chip's back link is wrong at " << s->x << "," << s->y;
    }
    for (game::Chip* c : world().findObjectsOfType<game::Chip>())
      EXPECT_TRUE(held.count(c) || (!quiet && (c->destroing || dynamic_cast<game::BombMixEffect*>(c))))
          << "a loose chip on the board: " << c->gameObject()->name() << (c->destroing ? " (destroying)" : "");
  }

  // A quiet board lets the level controller end the move and take the next one.
  void ExpectTurnEnds() {
    // (A rebuilt jelly board's first jelly takes about 2 s; the blockers' turns of a pass, a crow's walk
    // and a pastry bag's shot, up to 4 s more.)
    for (int i = 0; i < 500 && !gm().CanINextTurn(); ++i) Step(1);
    EXPECT_TRUE(gm().CanINextTurn()) << "the move never ended on a quiet board";
  }

  // Once the effects have run out, the pools hold out the board's chips (and the effects that last:
  // the idle effects on chameleons, the loop of a stunned or broken pastry bag until its next turn)
  // and nothing else.
  void ExpectPoolsHoldOnlyTheBoard() {
    Step(150);
    std::set<engine::GameObject*> onBoard, lasting;
    for (game::Slot* s : board().AllSlots()) {
      if (game::Chip* c = s->GetChip()) {
        onBoard.insert(c->gameObject());
        if (auto* simple = dynamic_cast<game::SimpleChip*>(c); simple && simple->ObjChameleonIdle)
          lasting.insert(simple->ObjChameleonIdle.get());
      }
      if (auto* bag = dynamic_cast<game::PastryBag*>(s->GetBlock()))
        for (const auto& loop : {bag->mObjCrushedEffect, bag->objCrushedEffect})
          if (loop) lasting.insert(loop.get());
    }
    for (engine::GameObject* go : game::BoardPools::Get(game::BoardPools::kBlocks)->spawned())
      EXPECT_TRUE(onBoard.count(go)) << "a piece handed out by the pool is not on the board: " << go->name();
    for (engine::GameObject* go : game::BoardPools::Get(game::BoardPools::kGameEffect)->spawned())
      EXPECT_TRUE(lasting.count(go)) << "an effect still out after its time: " << go->name();
  }

  void Shake(Wave wave, std::mt19937& rng) {
    std::vector<game::Slot*> all = board().AllSlots();
    game::Slot* at = all[std::uniform_int_distribution<size_t>(0, all.size() - 1)(rng)];
    switch (wave) {
      case Wave::Cells:
        for (int i = 0; i < 6; ++i) {
          game::Slot* s = all[std::uniform_int_distribution<size_t>(0, all.size() - 1)(rng)];
          Crush(s->x, s->y);
        }
        break;
      case Wave::Row:
        for (int x = 0; x < 9; ++x) Crush(x, at->y);
        break;
      case Wave::Area:
        for (int dx = -1; dx <= 1; ++dx)
          for (int dy = -1; dy <= 1; ++dy)
            board().SlotCrush(at->x + dx, at->y + dy, true, game::ScoreType::Match3, true, 0, -1, game::Side::Null,
                              true, -1);
        break;
      case Wave::DelayedColumn:
        // The way a line effect sweeps: one cell after the other.
        for (int y = 0; y < 9; ++y)
          board().DelaySlotCrush(0.03f * static_cast<float>(y), at->x, y, false, game::ScoreType::ChipCrushByItemBlock,
                                 true, 0, -1, game::Side::Top, true, -1);
        break;
      case Wave::Powerups:
        // The way a match leaves its special on a cell and crushes the rest of the run.
        board().AddPowerup(at->x, at->y, game::Powerup::Plus5Move, -1);
        board().AddPowerup(game::Powerup::Chameleon);
        Crush(at->x, at->y + 1);
        Crush(at->x, at->y + 2);
        break;
      case Wave::Specials:
        // Specials left on cells and set off, the way a match's run sets off the specials in it; a
        // rainbow bomb sweeps the colour that hit it.
        for (int i = 0; i < 3; ++i) {
          static constexpr game::Powerup kKinds[] = {game::Powerup::ColorHBomb, game::Powerup::ColorVBomb,
                                                     game::Powerup::SimpleBomb, game::Powerup::RainbowBomb};
          game::Slot* s = all[std::uniform_int_distribution<size_t>(0, all.size() - 1)(rng)];
          board().AddPowerup(s->x, s->y, kKinds[std::uniform_int_distribution<int>(0, 3)(rng)], -1);
          board().SlotCrush(s->x, s->y, false, game::ScoreType::Match3, true, 0,
                            std::uniform_int_distribution<int>(0, 3)(rng), game::Side::Null, true, -1);
        }
        break;
      case Wave::Combination:
        Combine(*at, rng);
        break;
      case Wave::Rebuild:
        // A level retry builds the board again, whatever is still falling or bursting on it.
        Crush(at->x, at->y);
        board().StartBoard();
        // As the level's start does, a jelly board paints its first jelly again.
        if (game::MapData::main->target == game::GoalTarget::Jelly) board().GenerateJellyFirst();
        break;
      case Wave::Count:
        break;
    }
  }

  // Two specials of a pair of the combination table made on a cell and its right or upper neighbour
  // and handed to their combination as the swap hands them over.
  void Combine(game::Slot& at, std::mt19937& rng) {
    using game::ChipType;
    static constexpr std::pair<ChipType, ChipType> kPairs[] = {
        {ChipType::SimpleBomb, ChipType::SimpleBomb},  {ChipType::HBomb, ChipType::VBomb},
        {ChipType::HBomb, ChipType::HBomb},            {ChipType::VBomb, ChipType::VBomb},
        {ChipType::HBomb, ChipType::SimpleBomb},       {ChipType::SimpleBomb, ChipType::VBomb},
        {ChipType::RainbowBomb, ChipType::SimpleChip}, {ChipType::SimpleChip, ChipType::RainbowBomb},
        {ChipType::RainbowBomb, ChipType::RainbowBomb}, {ChipType::RainbowBomb, ChipType::SimpleBomb},
        {ChipType::HBomb, ChipType::RainbowBomb},      {ChipType::RainbowBomb, ChipType::VBomb}};
    const auto [kindA, kindB] = kPairs[std::uniform_int_distribution<size_t>(0, std::size(kPairs) - 1)(rng)];
    const game::Side side = std::uniform_int_distribution<int>(0, 1)(rng) ? game::Side::Right : game::Side::Top;
    game::Slot* next = board().GetNearSlot(at.x, at.y, side);
    if (!next || at.GetBlock() || next->GetBlock()) return;
    auto make = [this](game::Slot& s, ChipType kind) -> game::Chip* {
      static const std::map<ChipType, game::Powerup> kPowerups = {{ChipType::SimpleBomb, game::Powerup::SimpleBomb},
                                                                  {ChipType::HBomb, game::Powerup::ColorHBomb},
                                                                  {ChipType::VBomb, game::Powerup::ColorVBomb},
                                                                  {ChipType::RainbowBomb, game::Powerup::RainbowBomb}};
      if (kind != ChipType::SimpleChip) board().AddPowerup(s.x, s.y, kPowerups.at(kind), -1);
      game::Chip* c = s.GetChip();
      return c && c->chipType == kind && !c->destroing ? c : nullptr;
    };
    game::Chip* a = make(at, kindA);
    game::Chip* b = make(*next, kindB);
    if (!a || !b) return;
    game::BombMixEffect::Initialize();
    game::BombMixEffect::MixSwapped(*a, *b, side);
  }

  // The waves of one run; after each, either the board comes to rest and is checked, or the next
  // wave lands a few frames into the fall.
  void ShakeAndCheck(std::mt19937& rng, int waves) {
    for (int w = 0; w < waves; ++w) {
      SCOPED_TRACE("wave " + std::to_string(w));
      // Each wave is a move: the frame rate goes up for it and back down once the board has settled.
      gm().TurnStart();
      const auto wave =
          static_cast<Wave>(std::uniform_int_distribution<int>(0, static_cast<int>(Wave::Count) - 1)(rng));
      Shake(wave, rng);
      gm().TurnEnd(false);
      if (std::uniform_int_distribution<int>(0, 2)(rng) == 0) {
        Step(std::uniform_int_distribution<int>(1, 15)(rng));
        ExpectEveryChipHeldOnce(false);
        if (HasFailure()) return;
        continue;
      }
      StepUntilQuiet();
      if (HasFatalFailure()) return;
      ExpectSettledWhereFed();
      ExpectCountersZero();
      ExpectEveryChipHeldOnce();
      ExpectTurnEnds();
      if (HasFailure()) return;
    }
    StepUntilQuiet();
    ExpectSettledWhereFed();
    ExpectCountersZero();
    ExpectPoolsHoldOnlyTheBoard();
  }

  std::string Snapshot() {
    std::ostringstream out;
    for (game::Slot* s : board().AllSlots()) {
      game::Chip* c = s->GetChip();
      out << (c ? static_cast<int>(c->chipType) * 10 + c->id : -1) << ",";
    }
    out << " score " << gm().score;
    return out.str();
  }

  static std::vector<int> ShippedLevels() {
    std::vector<int> levels;
    std::string error;
    if (!game::LevelTables::Load(ShippedTables().string(), error)) return levels;
    for (auto& [gid, header] : game::MapData::dicServerGameData) levels.push_back(gid);
    ClearTables();
    return levels;
  }
};

TEST_F(BoardStressTest, EveryShippedBoardSurvivesWavesOfCrushes) {
  if (!std::filesystem::exists(ShippedTables() / "MapData.json")) GTEST_SKIP() << "no shipped level tables";
  const std::vector<int> levels = ShippedLevels();
  ASSERT_GE(levels.size(), 100u) << "the levels that ship, and any written beyond them";
  for (int gid : levels)
    for (uint32_t seed : {7u, 2026u}) {
      SCOPED_TRACE("level " + std::to_string(gid) + " seed " + std::to_string(seed));
      BuildShipped(gid, seed);
      if (HasFatalFailure()) return;
      StepUntilQuiet();
      if (HasFatalFailure()) return;
      std::mt19937 rng(seed + static_cast<uint32_t>(gid));
      ShakeAndCheck(rng, kWaves);
      if (HasFailure()) return;
    }
}

TEST_F(BoardStressTest, TheSameSeedShakesEveryShippedBoardTheSameWay) {
  if (!std::filesystem::exists(ShippedTables() / "MapData.json")) GTEST_SKIP() << "no shipped level tables";
  for (int gid : ShippedLevels()) {
    SCOPED_TRACE("level " + std::to_string(gid));
    std::string first;
    for (int run = 0; run < 2; ++run) {
      BuildShipped(gid, 99);
      if (HasFatalFailure()) return;
      StepUntilQuiet();
      std::mt19937 rng(99);
      for (int w = 0; w < static_cast<int>(Wave::Count); ++w) {
        Shake(static_cast<Wave>(w), rng);
        if (w % 2)
          frames(3);
        else
          StepUntilQuiet();
      }
      StepUntilQuiet();
      if (HasFatalFailure()) return;
      if (run == 0)
        first = Snapshot();
      else
        EXPECT_EQ(Snapshot(), first);
    }
  }
}

// The shapes the shipped levels lack: holes, sideways gravity, tunnels, a teleport across a gap, a
// board with every blocker kind that a level places, and candy chips placed and dropped in.
TEST_F(BoardStressTest, FixtureBoardsWithTunnelsATeleportAndBlockersSurviveWavesOfCrushes) {
  struct Case {
    const char* file;
    int gid;
  };
  for (const Case& c : {Case{"holes.json", 101}, Case{"gravity_right.json", 102}, Case{"walls_tunnels.json", 103},
                        Case{"blockers.json", 104}, Case{"candy_chips.json", 105}, Case{"", 50}})
    for (uint32_t seed : {7u, 1234567u, 2026u, 5u}) {
      SCOPED_TRACE(std::string(c.file) + " seed " + std::to_string(seed));
      Restart(seed);
      if (c.gid == 50) {
        BuildTeleportBoard();
      } else {
        LoadFixture(c.file);
        Build(c.gid);
      }
      if (HasFatalFailure()) return;
      StepUntilQuiet();
      if (HasFatalFailure()) return;
      std::mt19937 rng(seed);
      ShakeAndCheck(rng, kWaves);
      if (HasFailure()) return;
    }
}

}  // namespace
