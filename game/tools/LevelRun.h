#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

// One headless run of one level for the scripted player and the bot: a fresh engine seeded for the
// run, in a data folder of its own (made for the run and removed after it unless one is given, so
// one run's progress never changes the next), drawing only the frames that are asked for.
class LevelRun {
 public:
  // Registers the scenes and starts the level on a new engine; false with a message when the level
  // cannot be played.
  using SetUp = std::function<bool(engine::Engine& engine, int level, std::string& error)>;
  struct Settings {
    std::vector<std::filesystem::path> assetRoots;
    std::filesystem::path dataDir;  // empty: a private folder for the run
    SetUp setUp;
  };

  static std::unique_ptr<LevelRun> Start(const Settings& settings, int level, uint32_t seed, std::string& error);
  ~LevelRun();
  LevelRun(const LevelRun&) = delete;
  LevelRun& operator=(const LevelRun&) = delete;

  engine::Engine& Engine() { return *engine_; }
  int Level() const { return level_; }
  uint32_t Seed() const { return seed_; }
  // Runs one frame; `draw` draws it (a screenshot wants it).
  void Frame(bool draw = false);
  // Frames run so far, and the last one drawn (0: none).
  uint64_t Frames() const;
  uint64_t LastDrawnFrame() const { return lastDrawn_; }
  // Seconds of game time one frame advances now (the frame rate changes while a level plays).
  double FrameTime() const;

 private:
  LevelRun() = default;

  std::filesystem::path privateDir_;
  std::unique_ptr<engine::Engine> engine_;
  int level_ = 0;
  uint32_t seed_ = 0;
  uint64_t lastDrawn_ = 0;
};

}  // namespace game
