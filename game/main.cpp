// The game: a window when a display is present, or headless for tests and scripted play.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/render/SdlPlatform.h"
#include "engine/store/DataFolder.h"
#include "game/GameScenes.h"
#include "game/ProgramOptions.h"
#include "game/gamedata/MapData.h"
#include "game/level/BoardPreviewScene.h"

namespace {

constexpr uint64_t kDefaultHeadlessFrames = 500;

std::filesystem::path exeDir() {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : p.parent_path();
}

std::vector<std::filesystem::path> assetRoots(const game::ProgramOptions& o) {
  if (!o.assetsDir.empty()) return {o.assetsDir};
  return {exeDir().parent_path() / "assets"};
}

// Checked before the engine starts: it would otherwise run on, losing the per-install key and
// everything else it stores there.
bool usableDataDir(const std::filesystem::path& dir) {
  if (!engine::DataFolder::ensure(dir)) return false;
  // A real write: permission bits say little to root or on read-only and virtual file systems.
  const std::filesystem::path probe = dir / (".write-test-" + std::to_string(::getpid()));
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

// The board preview would otherwise run on, showing nothing.
bool levelHasBoard(int level) {
  auto it = game::MapData::dicArrayServerMapData.find(level);
  if (it == game::MapData::dicArrayServerMapData.end()) return false;
  for (const auto& record : it->second)
    if (record) return true;
  return false;
}

// "there is no level 41 (the level tables hold levels 1 to 40)"
std::string noSuchLevel(int level) {
  const auto& levels = game::MapData::dicServerGameData;
  std::string text = "there is no level " + std::to_string(level);
  if (levels.empty()) return text + " (the level tables hold no levels)";
  const int first = levels.begin()->first, last = levels.rbegin()->first;
  if (first == last) return text + " (the level tables hold only level " + std::to_string(first) + ")";
  return text + " (the level tables hold levels " + std::to_string(first) + " to " + std::to_string(last) + ")";
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto parsed = game::ProgramOptions::parse(args, error);
  if (!parsed) {
    std::fprintf(stderr, "sweetmatch: %s\n%s", error.c_str(), game::ProgramOptions::usage());
    return 2;
  }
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
  if (!opts.headless && !engine::SdlPlatform::displayAvailable()) {
    opts.headless = true;
    if (opts.frames == 0) opts.frames = kDefaultHeadlessFrames;
    std::fprintf(stderr,
                 "sweetmatch: no display found, so running headless for %llu frames (no window, no sound).\n"
                 "            Start it on a desktop to play, or pass --headless --frames N to script it.\n",
                 static_cast<unsigned long long>(opts.frames));
  }

  engine::EngineOptions eo;
  eo.headless = opts.headless;
  eo.seed = opts.seed;
  eo.dataDir = engine::DataFolder::resolve(opts.dataDir);
  if (!usableDataDir(eo.dataDir)) {
    std::fprintf(stderr, "sweetmatch: cannot write to the data folder %s; give --data-dir a folder you can write to\n",
                 eo.dataDir.c_str());
    return 2;
  }
  eo.assetRoots = assetRoots(opts);
  for (const auto& root : eo.assetRoots) {
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) {
      std::fprintf(stderr, "sweetmatch: there is no assets folder at %s; give --assets DIR\n", root.c_str());
      return 2;
    }
  }
  engine::Engine eng(eo);

  if (!opts.headless) {
    auto platform = std::make_unique<engine::SdlPlatform>(eng.runtime(), "Sweet Match", 640, 1136);
    if (platform->ok()) {
      eng.renderer().attachWindow(platform->renderer(), platform->window());
      eng.runtime().setPlatform(std::move(platform));
    } else {
      std::fprintf(stderr, "sweetmatch: cannot open a window (%s); running headless\n", platform->error().c_str());
      engine::Application::setHeadless(true);
      if (opts.frames == 0) opts.frames = kDefaultHeadlessFrames;
    }
  }

  game::registerGameScenes(eng.scenes());
  std::string first = opts.scene.empty() ? eng.scenes().sceneNameAt(0) : opts.scene;
  if (opts.level > 0) {
    // Straight to one level's board, without the lobby (until level play has its own scene flow).
    std::string levelError;
    if (!game::BoardPreviewScene::LoadLevels(opts.levelFile, levelError)) {
      std::fprintf(stderr, "sweetmatch: %s\n", levelError.c_str());
      return 2;
    }
    if (!game::MapData::dicServerGameData.count(opts.level)) {
      std::fprintf(stderr, "sweetmatch: %s\n", noSuchLevel(opts.level).c_str());
      return 2;
    }
    if (!levelHasBoard(opts.level)) {
      std::fprintf(stderr, "sweetmatch: level %d has no board in the level tables\n", opts.level);
      return 2;
    }
    game::BoardPreviewScene::Register(eng.scenes(), opts.level);
    first = game::BoardPreviewScene::kSceneName;
  }
  if (!eng.scenes().hasScene(first)) {
    std::fprintf(stderr, "sweetmatch: no scene named '%s'\n", first.c_str());
    return 2;
  }
  if (engine::Application::isHeadless() && opts.frames == 0 && opts.screenshot.empty()) {
    // Nothing can end a headless run from outside, so it would never finish.
    opts.frames = kDefaultHeadlessFrames;
    std::fprintf(stderr, "sweetmatch: headless without --frames, so running %llu frames.\n",
                 static_cast<unsigned long long>(opts.frames));
  }
  eng.scenes().loadSceneAsync(first, engine::LoadSceneMode::Single);
  if (!opts.screenshot.empty()) {
    // The picture is of the last frame run; without --frames that is the first.
    if (opts.frames == 0) opts.frames = 1;
    eng.renderer().captureFrame(opts.frames, opts.screenshot);
  }
  eng.run(opts.frames);
  if (!opts.screenshot.empty() && eng.renderer().captureResult() != true) {
    std::fprintf(stderr, "sweetmatch: the screenshot %s was not written\n", opts.screenshot.c_str());
    return 1;
  }
  return 0;
}
