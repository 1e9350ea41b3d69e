// Cost of the board: one headless frame while a full board refills (every cell crushed, then the
// cascade of falls, slides and generators until quiet), and one match analysis over the whole board.
// A cascade with specials going off is timed frame by frame, since one heavy frame is a visible hitch
// however cheap the average: the heaviest frame and the percentiles, of the first cascade of a level
// and of later ones, logic with drawing off; the drawing of a mid-cascade frame is measured apart.
// Each combination of two specials is timed the same way, the first of a level and later ones.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/Chip.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/combos/BombMixEffect.h"
#include "game/gamedata/MapData.h"
#include "game/level/GameMain.h"
#include "tests/support/BoardScene.h"

namespace {

std::filesystem::path AssetsBesideTheProgram() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return (ec ? std::filesystem::current_path() : exe.parent_path()).parent_path() / "assets";
}

// A 9 x 9 board of random candies with a generator on every top cell, built and settled.
struct BoardRig {
  std::unique_ptr<engine::Engine> engine;

  BoardRig() {
    engine::EngineOptions o;
    o.seed = 7;
    o.dataDir = std::filesystem::temp_directory_path() / "sweetmatch-board-bench";
    o.targetFrameRate = 50;
    o.assetRoots = {AssetsBesideTheProgram()};
    o.drawEveryFrame = false;  // the logic; drawing is measured apart
    engine = std::make_unique<engine::Engine>(o);
    game::PacketGameLevelData header;
    header.gid = 1;
    header.map_count = 1;
    header.move_count = 20;
    game::PacketGameMapData board;
    board.gid = 1;
    board.mid = 1;
    for (int i = 0; i < 81; ++i) board.board_data += std::string(i ? "," : "") + (i >= 72 ? "R:G" : "R");
    board.drop_block_prob = "20,20,20,20,20,0";
    game::MapData::dicServerGameData.clear();
    game::MapData::dicArrayServerMapData.clear();
    game::MapData::ReceiveServerGameData({header});
    game::MapData::ReceiveServerMapData({board});
    testing_support::BoardScene::Build(std::make_shared<game::MapData>(1));
    engine->frame();
    // As a level's start does, so the cascades are timed after the level has started.
    if (auto* board = game::BoardManager::main.get(); board && board->boardData)
      game::BoardPools::WarmForLevel(*board->boardData);
    Settle();
  }
  ~BoardRig() {
    engine.reset();
    game::MapData::main.reset();
  }
  game::GameMain& gm() { return *game::GameMain::main; }
  bool Idle() { return gm().animate == 0 && gm().matching == 0 && gm().gravity == 0 && gm().rolling == 0; }
  void Settle() {
    for (int quiet = 0, n = 0; quiet < 5 && n < 2000; ++n) {
      engine->frame();
      quiet = Idle() ? quiet + 1 : 0;
    }
  }
  // Line bombs, a bomb and a rainbow bomb on the middle column, then that column crushed: the
  // specials go off and the board cascades.
  void CrushColumnWithSpecials() {
    auto& bm = *game::BoardManager::main;
    bm.AddPowerup(4, 1, game::Powerup::ColorHBomb, -1);
    bm.AddPowerup(4, 3, game::Powerup::ColorVBomb, -1);
    bm.AddPowerup(4, 5, game::Powerup::SimpleBomb, -1);
    bm.AddPowerup(4, 7, game::Powerup::RainbowBomb, -1);
    for (int y = 0; y < 9; ++y)
      bm.SlotCrush(4, y, false, game::ScoreType::Match3, true, 0, -1, game::Side::Null, false, -1);
  }
  // Runs the cascade until the board is quiet, adding each frame's cost in microseconds.
  void TimeCascade(std::vector<double>& frameMicros) {
    for (int quiet = 0, n = 0; quiet < 5 && n < 2000; ++n) {
      const auto start = std::chrono::steady_clock::now();
      engine->frame();
      frameMicros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
      quiet = Idle() ? quiet + 1 : 0;
    }
  }
  void CrushEverything() {
    auto& bm = *game::BoardManager::main;
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y)
        bm.SlotCrush(x, y, false, game::ScoreType::Match3, true, 0, -1, game::Side::Null, false, -1);
  }
};

void BM_BoardFrameDuringRefill(benchmark::State& state) {
  BoardRig rig;
  int quiet = 0, cascades = 0;
  for (auto _ : state) {
    if (quiet >= 5) {
      state.PauseTiming();
      rig.CrushEverything();
      ++cascades;
      quiet = 0;
      state.ResumeTiming();
    }
    rig.engine->frame();
    quiet = rig.Idle() ? quiet + 1 : 0;
  }
  state.counters["cascades"] = cascades;
  state.counters["components"] = static_cast<double>(rig.engine->world().componentCount());
}
BENCHMARK(BM_BoardFrameDuringRefill)->Unit(benchmark::kMicrosecond);

void BM_MatchAnalysisWholeBoard(benchmark::State& state) {
  BoardRig rig;
  // A refilled board: the first deal avoids matches, random refills do not.
  rig.CrushEverything();
  rig.Settle();
  const std::vector<game::Slot*> slots = game::BoardManager::main->AllSlots();
  int matches = 0;
  for (auto _ : state) {
    matches = 0;
    for (game::Slot* s : slots)
      if (auto sol = s->slotForChip->MatchAnaliz(false)) {
        benchmark::DoNotOptimize(sol->potential);
        ++matches;
      }
  }
  state.counters["cells"] = static_cast<double>(slots.size());
  state.counters["matches"] = matches;
}
BENCHMARK(BM_MatchAnalysisWholeBoard)->Unit(benchmark::kMicrosecond);

// The full move search the hints, the dead-board check and the bot run: every neighbouring pair of a
// settled 9 x 9 board analysed by swapping inside the holders.
void BM_FindMovesWholeBoard(benchmark::State& state) {
  BoardRig rig;
  size_t moves = 0;
  for (auto _ : state) {
    auto found = rig.gm().FindMoves(false);
    moves = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["moves"] = static_cast<double>(moves);
}
BENCHMARK(BM_FindMovesWholeBoard)->Unit(benchmark::kMicrosecond);

// Max, mean and percentiles of frame costs as counters.
void ReportFrames(benchmark::State& state, std::vector<double> micros) {
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  auto at = [&](double q) { return micros[static_cast<size_t>(q * static_cast<double>(micros.size() - 1))]; };
  double sum = 0;
  for (double m : micros) sum += m;
  state.counters["frames"] = static_cast<double>(micros.size());
  state.counters["mean_us"] = sum / static_cast<double>(micros.size());
  state.counters["p50_us"] = at(0.5);
  state.counters["p90_us"] = at(0.9);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = micros.back();
}

// The first cascade of a freshly started level, where pools and caches are still cold.
void BM_FirstCascadeWithSpecials(benchmark::State& state) {
  std::vector<double> micros, heaviest;
  for (auto _ : state) {
    state.PauseTiming();
    {
      BoardRig rig;
      rig.CrushColumnWithSpecials();
      std::vector<double> one;
      state.ResumeTiming();
      rig.TimeCascade(one);
      state.PauseTiming();
      heaviest.push_back(*std::max_element(one.begin(), one.end()));
      micros.insert(micros.end(), one.begin(), one.end());
    }
    state.ResumeTiming();
  }
  ReportFrames(state, micros);
  std::sort(heaviest.begin(), heaviest.end());
  state.counters["heaviest_median_us"] = heaviest[heaviest.size() / 2];
}
BENCHMARK(BM_FirstCascadeWithSpecials)->Iterations(10)->Unit(benchmark::kMillisecond);

// Later cascades of the same level: one cascade per iteration.
void BM_CascadeWithSpecials(benchmark::State& state) {
  BoardRig rig;
  rig.CrushColumnWithSpecials();
  rig.Settle();
  std::vector<double> micros;
  for (auto _ : state) {
    rig.CrushColumnWithSpecials();
    rig.TimeCascade(micros);
  }
  ReportFrames(state, micros);
}
BENCHMARK(BM_CascadeWithSpecials)->Iterations(50)->Unit(benchmark::kMillisecond);

// Two specials combined as the swap hands them over, on a settled board, timed frame by frame until
// the board is quiet again: the first of a level (its effect's template not yet pooled) and later.
void BM_Combination(benchmark::State& state) {
  struct Pair {
    game::Powerup a, b;
  };
  static constexpr Pair kPairs[] = {{game::Powerup::SimpleBomb, game::Powerup::SimpleBomb},
                                    {game::Powerup::ColorHBomb, game::Powerup::ColorVBomb},
                                    {game::Powerup::ColorHBomb, game::Powerup::SimpleBomb},
                                    {game::Powerup::RainbowBomb, game::Powerup::None},
                                    {game::Powerup::RainbowBomb, game::Powerup::SimpleBomb},
                                    {game::Powerup::RainbowBomb, game::Powerup::RainbowBomb},
                                    {game::Powerup::CandyChip, game::Powerup::CandyChip},
                                    {game::Powerup::CandyChip, game::Powerup::ColorHBomb},
                                    {game::Powerup::CandyChip, game::Powerup::SimpleBomb},
                                    {game::Powerup::CandyChip, game::Powerup::RainbowBomb}};
  const Pair pair = kPairs[state.range(0)];
  const bool first = state.range(1) != 0;
  std::vector<double> micros;
  std::unique_ptr<BoardRig> rig;
  for (auto _ : state) {
    state.PauseTiming();
    if (first || !rig) {
      rig.reset();  // one engine at a time
      rig = std::make_unique<BoardRig>();
    }
    auto& bm = *game::BoardManager::main;
    bm.AddPowerup(3, 4, pair.a, -1);
    if (pair.b != game::Powerup::None) bm.AddPowerup(4, 4, pair.b, -1);
    game::Chip* a = bm.GetSlot(3, 4)->GetChip();
    game::Chip* b = bm.GetSlot(4, 4)->GetChip();
    state.ResumeTiming();
    if (a && b) game::BombMixEffect::MixSwapped(*a, *b, game::Side::Right);
    rig->TimeCascade(micros);
  }
  ReportFrames(state, micros);
}
BENCHMARK(BM_Combination)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 0}})
    ->ArgNames({"pair", "first"})
    ->Iterations(8)
    ->Unit(benchmark::kMillisecond);

// Drawing one frame of a board mid-cascade, apart from the logic.
void BM_CascadeFrameDraw(benchmark::State& state) {
  BoardRig rig;
  rig.CrushColumnWithSpecials();
  for (int i = 0; i < 6; ++i) rig.engine->frame();
  rig.engine->renderer().setDrawEnabled(true);
  for (auto _ : state) rig.engine->renderer().drawFrame();
  state.counters["drawCalls"] = static_cast<double>(rig.engine->renderer().lastFrameStats().drawCalls);
}
BENCHMARK(BM_CascadeFrameDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
