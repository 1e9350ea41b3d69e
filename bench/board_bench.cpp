// Cost of the board: one headless frame while a full board refills (every cell crushed, then the
// cascade of falls, slides and generators until quiet), and one match analysis over the whole board.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "game/board/BoardManager.h"
#include "game/board/Chip.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/gamedata/MapData.h"
#include "game/level/BoardPreviewScene.h"
#include "game/level/GameMain.h"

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
    engine = std::make_unique<engine::Engine>(o);
    engine->renderer().setDrawEnabled(false);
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
    game::BoardPreviewScene::Build(std::make_shared<game::MapData>(1));
    engine->frame();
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

}  // namespace

BENCHMARK_MAIN();
