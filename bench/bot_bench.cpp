// Bot plays of a 30-move level headless, each from a fresh engine as a sweep runs them: plays per second,
// with the engine's start and the level's load counted apart from the play itself.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/gamedata/MapData.h"
#include "game/tools/BotPlayer.h"
#include "game/tools/LevelLauncher.h"
#include "game/tools/LevelRun.h"

namespace {

std::filesystem::path buildAssets() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path("assets") : exe.parent_path().parent_path() / "assets";
}

// A 9 x 9 board of random candies fed from the top row, 30 moves, a goal the bot will not reach: every
// play uses all 30 moves.
std::filesystem::path writeLevel() {
  const auto file = std::filesystem::temp_directory_path() / "sweetmatch-bot-bench-level.json";
  std::string cells;
  for (int i = 0; i < 81; ++i) cells += std::string(i ? "," : "") + (i >= 72 ? "R:G" : "R");
  std::ofstream(file) << R"({"game": {"gid": 1, "map_count": 1, "move_count": 30, "collect_data": "N1:999"},)"
                      << R"("map": [{"gid": 1, "mid": 1, "board_data": ")" << cells
                      << R"(", "drop_block_prob": "20,20,20,20,20,0"}]})";
  return file;
}

void BM_BotPlaysA30MoveLevel(benchmark::State& state) {
  const std::string level = writeLevel().string();
  game::LevelRun::Settings settings;
  settings.assetRoots = {buildAssets()};
  settings.setUp = [&level](engine::Engine& eng, int id, std::string& error) {
    return game::LevelLauncher::Start(eng, id, level, error);
  };
  uint32_t seed = 1;
  double startSeconds = 0, playSeconds = 0, frames = 0, moves = 0;
  for (auto _ : state) {
    std::string error;
    const auto t0 = std::chrono::steady_clock::now();
    auto run = game::LevelRun::Start(settings, 1, seed++, error);
    if (!run) {
      state.SkipWithError(error.c_str());
      break;
    }
    const auto t1 = std::chrono::steady_clock::now();
    const game::BotResult result = game::BotPlayer(*run, 0).Play();
    const auto t2 = std::chrono::steady_clock::now();
    startSeconds += std::chrono::duration<double>(t1 - t0).count();
    playSeconds += std::chrono::duration<double>(t2 - t1).count();
    frames += static_cast<double>(result.frames);
    moves += result.movesUsed;
  }
  const double plays = static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations());
  state.counters["start_ms"] = startSeconds / plays * 1e3;
  state.counters["play_ms"] = playSeconds / plays * 1e3;
  state.counters["frames"] = frames / plays;
  state.counters["moves"] = moves / plays;
  game::MapData::main.reset();
}
BENCHMARK(BM_BotPlaysA30MoveLevel)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
