/*
 * Sets up a headless engine for one level, steps it frame by frame and clears up afterwards. Start
 * hands over a run only when its folder, engine and set-up have succeeded; the destructor undoes
 * them in reverse.
 */
#include "game/tools/LevelRun.h"

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace game {

namespace {

std::filesystem::path MakePrivateDir() {
  // mkdtemp replaces the six X's in place, so it needs this writable string. An empty path tells
  // the caller that it failed.
  std::string pattern = (std::filesystem::temp_directory_path() / "sweetmatch-run-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return {};
  return pattern;
}

}  // namespace

std::unique_ptr<LevelRun> LevelRun::Start(const Settings& settings, int level, uint32_t seed, std::string& error) {
  std::unique_ptr<LevelRun> run(new LevelRun());
  run->level_ = level;
  run->seed_ = seed;
  std::filesystem::path dataDir = settings.dataDir;
  if (dataDir.empty()) {
    run->privateDir_ = MakePrivateDir();
    if (run->privateDir_.empty()) {
      error = "cannot make a data folder for the run under " + std::filesystem::temp_directory_path().string();
      return nullptr;
    }
    dataDir = run->privateDir_;
  }
  engine::EngineOptions o;
  o.headless = true;
  o.drawEveryFrame = false;
  o.seed = seed;
  o.dataDir = dataDir;
  o.assetRoots = settings.assetRoots;
  run->engine_ = std::make_unique<engine::Engine>(o);
  // Returning here destroys the run, which also removes its private folder. Without a set-up
  // function the engine is handed over with no level started.
  if (settings.setUp && !settings.setUp(*run->engine_, level, error)) return nullptr;
  return run;
}

LevelRun::~LevelRun() {
  // The engine goes first, so that it is no longer using the folder when that is deleted.
  engine_.reset();
  if (!privateDir_.empty()) {
    std::error_code ec;
    // The error_code form reports a failed removal without throwing, which a destructor must not
    // do.
    std::filesystem::remove_all(privateDir_, ec);
  }
}

void LevelRun::Frame(bool draw) {
  engine_->renderer().setDrawEnabled(draw);
  engine_->frame();
  if (draw) lastDrawn_ = Frames();
}

uint64_t LevelRun::Frames() const { return engine::Time::frameCount(); }

double LevelRun::FrameTime() const { return 1.0 / engine::Application::targetFrameRate(); }

}  // namespace game
