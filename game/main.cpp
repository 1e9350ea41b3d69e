// The game: a window when a display is present, or headless for tests and scripted play.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/render/SdlPlatform.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/DataFolder.h"
#include "game/GameScenes.h"
#include "game/ProgramOptions.h"
#include "game/bridges/PlatformBridges.h"
#include "game/cash/services/CashLayer.h"
#include "game/tools/BotSweep.h"
#include "game/tools/LevelLauncher.h"
#include "game/tools/LevelRun.h"
#include "game/tools/ScriptPlayer.h"
#include "game/tools/ScriptReader.h"

namespace {

constexpr uint64_t kDefaultHeadlessFrames = 500;

// The folder of the running program, so the assets are found whatever the working directory is. If
// the link cannot be read, the working directory is used instead.
std::filesystem::path exeDir() {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : p.parent_path();
}

std::vector<std::filesystem::path> assetRoots(const game::ProgramOptions& o) {
  if (!o.assetsDir.empty()) return {o.assetsDir};
  // A program at /opt/game/bin/play looks in /opt/game/assets, beside its own folder.
  return {exeDir().parent_path() / "assets"};
}

// Checked before the engine starts: it would otherwise run on, losing the per-install key and
// everything else it stores there.
bool usableDataDir(const std::filesystem::path& dir) {
  if (!engine::DataFolder::ensure(dir)) return false;
  // A real write: permission bits say little to root or on read-only and virtual file systems.
  const std::filesystem::path probe = dir / (".write-test-" + std::to_string(::getpid()));
  // O_EXCL refuses a name that already exists, so the probe never opens, and then deletes, a file
  // it did not make. The process id keeps two runs started together apart.
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

// A seed for a run that was given none; the run tells it, so it can be repeated.
uint32_t freshSeed() {
  // The cast keeps the low 32 bits of the tick count, the part that changes between runs.
  return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Checked before the engine starts, so a mistake costs nothing.
bool checkFolders(const game::ProgramOptions& opts, const std::filesystem::path& dataDir) {
  if (!usableDataDir(dataDir)) {
    std::fprintf(stderr, "sweetmatch: cannot write to the data folder %s; give --data-dir a folder you can write to\n",
                 dataDir.c_str());
    return false;
  }
  for (const auto& root : assetRoots(opts)) {
    std::error_code ec;
    // With the error code passed in, a path that cannot be examined counts as missing instead of
    // throwing.
    if (!std::filesystem::is_directory(root, ec)) {
      std::fprintf(stderr, "sweetmatch: there is no assets folder at %s; give --assets DIR\n", root.c_str());
      return false;
    }
  }
  return true;
}

// --script FILE or --play bot: headless runs in a data folder of their own (unless --data-dir).
int runPlayers(const game::ProgramOptions& opts) {
  // Without --data-dir the temporary folder is probed, while settings.dataDir below stays empty.
  if (!checkFolders(opts, opts.dataDir.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(opts.dataDir)))
    return 2;
  game::LevelRun::Settings settings;
  settings.assetRoots = assetRoots(opts);
  settings.dataDir = opts.dataDir;
  // The lambda holds opts by reference, which is sound because the settings do not outlive this
  // call. A false return leaves the reason in error.
  settings.setUp = [&opts](engine::Engine& eng, int level, std::string& error) {
    if (level > 0) return game::LevelLauncher::Start(eng, level, opts.levelFile, error);
    game::LevelLauncher::StartGame(eng);  // a script without --level plays from the lobby
    return true;
  };
  std::string error;
  // --play is looked at first, so the script code below runs only when it is empty.
  if (!opts.play.empty()) {
    game::BotSweep::Plan plan;
    plan.firstLevel = opts.level;
    plan.lastLevel = opts.levelLast;
    if (opts.seeds) {
      plan.firstSeed = opts.seeds->first;
      plan.lastSeed = opts.seeds->second;
    } else {
      // One seed serves as both ends of the range: --seed 7 sweeps from 7 to 7.
      plan.firstSeed = plan.lastSeed = opts.seed.value_or(freshSeed());
    }
    // 0 stands for no limit; BotPlayer stops on a move count only when the limit is above 0.
    plan.moveLimit = opts.moves.value_or(0);
    return game::BotSweep::Run(settings, plan, std::cout, std::cerr);
  }
  auto text = engine::AtomicFile::read(opts.script);
  if (!text) {
    std::fprintf(stderr, "sweetmatch: cannot read the script %s\n", opts.script.c_str());
    return 2;
  }
  // The whole script is read before a level starts, so a line the reader rejects ends the run with
  // nothing played.
  auto lines = game::ScriptReader::Read(*text, game::ScriptPlayer::Commands(), error);
  if (!lines) {
    std::fprintf(stderr, "sweetmatch: %s %s\n", opts.script.c_str(), error.c_str());
    return 2;
  }
  const uint32_t seed = opts.seed.value_or(freshSeed());
  if (!opts.seed) std::fprintf(stderr, "sweetmatch: playing with seed %u (--seed %u repeats the run)\n", seed, seed);
  auto run = game::LevelRun::Start(settings, opts.level, seed, error);
  if (!run) {
    std::fprintf(stderr, "sweetmatch: %s\n", error.c_str());
    return 2;
  }
  game::ScriptPlayer player(*run, std::cout);
  // A script that fails while playing gives 1; one that could not begin gives 2.
  if (!player.Run(*lines, error)) {
    std::fprintf(stderr, "sweetmatch: %s %s\n", opts.script.c_str(), error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

// Exit codes: 2 when the run could not be set up, 1 when it ran but its screenshot was not
// written, 0 otherwise. Player runs return their own code.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto parsed = game::ProgramOptions::parse(args, error);
  if (!parsed) {
    std::fprintf(stderr, "sweetmatch: %s\n%s", error.c_str(), game::ProgramOptions::usage());
    return 2;
  }
  // A copy, because the fallbacks below change headless and frames.
  game::ProgramOptions opts = *parsed;
  if (opts.help) {
    std::fputs(game::ProgramOptions::usage(), stdout);
    return 0;
  }
  if (!opts.logLevel.empty()) {
    engine::LogLevel level;
    if (!engine::Log::parseLevel(opts.logLevel, level)) {
      std::fprintf(stderr, "sweetmatch: unknown log level '%s'\n", opts.logLevel.c_str());
      return 2;
    }
    engine::Log::setLevel(level);
  }
  // Leaves before the display check and the engine below, so a script or bot run never opens a
  // window here.
  if (opts.playerRun()) return runPlayers(opts);
  if (!opts.headless && !engine::SdlPlatform::displayAvailable()) {
    opts.headless = true;
    // 0 means no --frames was given; a count from the command line is kept.
    if (opts.frames == 0) opts.frames = kDefaultHeadlessFrames;
    std::fprintf(stderr,
                 "sweetmatch: no display found, so running headless for %llu frames (no window, no sound).\n"
                 "            Start it on a desktop to play, or pass --headless --frames N to script it.\n",
                 static_cast<unsigned long long>(opts.frames));
  }

  engine::EngineOptions eo;
  eo.headless = opts.headless;
  // Nobody sees a headless frame: only the one a screenshot asks for is drawn.
  eo.drawEveryFrame = !opts.headless;
  eo.seed = opts.seed;
  eo.dataDir = engine::DataFolder::resolve(opts.dataDir);
  eo.assetRoots = assetRoots(opts);
  if (!checkFolders(opts, eo.dataDir)) return 2;
  engine::Engine eng(eo);

  if (!opts.headless) {
    auto platform = std::make_unique<engine::SdlPlatform>(eng.runtime(), "Sweet Match", 640, 1136);
    if (platform->ok()) {
      // The window is attached before the move on the next line, which leaves platform null.
      eng.renderer().attachWindow(platform->renderer(), platform->window());
      eng.runtime().setPlatform(std::move(platform));
    } else {
      std::fprintf(stderr, "sweetmatch: cannot open a window (%s); running headless\n", platform->error().c_str());
      // The engine was built with headless off and drawing on, so both are switched over here by
      // hand. The platform object is destroyed at the end of this block.
      engine::Application::setHeadless(true);
      eng.renderer().setDrawEnabled(false);
      if (opts.frames == 0) opts.frames = kDefaultHeadlessFrames;
    }
  }

  // A level takes precedence: with --level given, --scene is not looked at.
  if (opts.level > 0) {
    if (!game::LevelLauncher::Start(eng, opts.level, opts.levelFile, error)) {
      std::fprintf(stderr, "sweetmatch: %s\n", error.c_str());
      return 2;
    }
  } else {
    game::registerGameScenes(eng.scenes());
    const std::string first = opts.scene.empty() ? eng.scenes().sceneNameAt(0) : opts.scene;
    if (!eng.scenes().hasScene(first)) {
      std::fprintf(stderr, "sweetmatch: no scene named '%s'\n", first.c_str());
      return 2;
    }
    // Only a start in a scene other than the first creates these two here, and it does so before
    // the load is requested.
    if (first != eng.scenes().sceneNameAt(0)) {
      game::PlatformBridges::Create();
      game::CashLayer::Create();
    }
    eng.scenes().loadSceneAsync(first, engine::LoadSceneMode::Single);
  }
  // Reached by a plain --headless, since both fallbacks above have already set a frame count. A
  // screenshot run is left out because it gets its single frame below.
  if (engine::Application::isHeadless() && opts.frames == 0 && opts.screenshot.empty()) {
    // Nothing can end a headless run from outside, so it would never finish.
    opts.frames = kDefaultHeadlessFrames;
    std::fprintf(stderr, "sweetmatch: headless without --frames, so running %llu frames.\n",
                 static_cast<unsigned long long>(opts.frames));
  }
  if (!opts.screenshot.empty()) {
    // The picture is of the last frame run; without --frames that is the first.
    if (opts.frames == 0) opts.frames = 1;
    // Requested before the run starts, as the frame is taken during it: --frames 120 captures
    // frame 120.
    eng.renderer().captureFrame(opts.frames, opts.screenshot);
  }
  eng.run(opts.frames);
  // Anything but a true result counts as a failure, so a script calling the program can rely on
  // the exit code.
  if (!opts.screenshot.empty() && eng.renderer().captureResult() != true) {
    std::fprintf(stderr, "sweetmatch: the screenshot %s was not written\n", opts.screenshot.c_str());
    return 1;
  }
  return 0;
}
