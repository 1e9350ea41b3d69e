// Start to interactive lobby, headless: the engine comes up, the first scene loads the player's
// progress and the data tables, the lobby is built with its current episode open, and the switch ends
// with the input switched back on. Wall time of the whole, for a first run (empty data folder) and for
// a later run (the progress of a player at level 25 already stored). The frames counter says how many
// frames the start took; headless each frame is 1/50 s of game time, so the fade is in there too.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "game/GameScenes.h"
#include "game/foundation/DateTime.h"
#include "game/foundation/SceneControlManager.h"

namespace {

std::filesystem::path AssetsBesideTheProgram() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return (ec ? std::filesystem::current_path() : exe.parent_path()).parent_path() / "assets";
}

bool LobbyTakesInput() {
  auto* scenes = game::SceneControlManager::InstanceOrNull();
  auto* events = engine::EventSystem::current();
  return scenes && scenes->CurrentSceneType == game::SceneType::Lobby && !scenes->IsLoadingScene && events &&
         events->enabled();
}

// One start: returns the frames it took (0 when the lobby never came).
int StartToLobby(const std::filesystem::path& dataDir) {
  engine::EngineOptions o;
  o.seed = 7;
  o.dataDir = dataDir;
  o.targetFrameRate = 50;
  o.assetRoots = {AssetsBesideTheProgram()};
  o.drawEveryFrame = false;  // as the program runs headless
  engine::Engine eng(o);
  game::registerGameScenes(eng.scenes());
  eng.scenes().loadSceneAsync("FirstLoad", engine::LoadSceneMode::Single);
  for (int frame = 1; frame <= 600; ++frame) {
    eng.frame();
    if (LobbyTakesInput()) return frame;
  }
  return 0;
}

void Reset(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir, ec);
}

void BM_StartToInteractiveLobbyFirstRun(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "sweetmatch-lobby-bench-first";
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Reset(dir);
    state.ResumeTiming();
    frames = StartToLobby(dir);
  }
  if (frames == 0) state.SkipWithError("the lobby never took input");
  state.counters["frames"] = frames;
}
BENCHMARK(BM_StartToInteractiveLobbyFirstRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_StartToInteractiveLobbyAtLevel25(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "sweetmatch-lobby-bench-later";
  Reset(dir);
  {
    // A player at level 25 who used today's free spin, so the lobby shows without its popup.
    engine::EngineOptions o;
    o.dataDir = dir;
    o.assetRoots = {AssetsBesideTheProgram()};
    engine::Engine eng(o);
    eng.securePrefs().setInt("LocalGid", 25);
    eng.securePrefs().setInt("CCC", 1234);
    eng.securePrefs().setString("LastDailyBonus", game::DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss"));
    eng.flushStores();
  }
  int frames = 0;
  for (auto _ : state) frames = StartToLobby(dir);
  if (frames == 0) state.SkipWithError("the lobby never took input");
  state.counters["frames"] = frames;
}
BENCHMARK(BM_StartToInteractiveLobbyAtLevel25)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
