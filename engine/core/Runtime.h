#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Platform.h"
#include "engine/core/World.h"

namespace engine {

enum class Phase {
  Events = 1,
  Start = 2,
  Update = 3,
  Routines = 4,
  Tweens = 5,
  LateUpdate = 6,
  Draw = 7,
  EndOfFrame = 8,
  Destroy = 9,
};

// The frame loop: nine phases in a fixed order, the same headless and windowed.
class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& current();
  static Runtime* currentOrNull();

  World& world() { return world_; }
  void setPlatform(std::unique_ptr<Platform> platform);
  Platform& platform() { return *platform_; }

  // Runs one frame.
  void frame();
  // Runs frames until quit is asked or maxFrames have run (0: no limit).
  void run(uint64_t maxFrames = 0);

  void requestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

  int targetFrameRate() const { return targetFps_; }
  void setTargetFrameRate(int fps);

  // Subsystems hook into a phase; hooks of one phase run in the order they were added.
  int addHook(Phase phase, std::function<void()> fn);
  void removeHook(int id);

  // Subsystems that must act on pause, focus or quit (stores flush, timers save).
  enum class AppEvent { Pause, Resume, FocusLost, FocusGained, Quit };
  int addAppListener(std::function<void(AppEvent)> fn);
  void removeAppListener(int id);

  // Platform side: the application lost or regained the foreground or the focus.
  void notifyPause(bool paused);
  void notifyFocus(bool focused);
  bool paused() const { return paused_; }
  bool focused() const { return focused_; }
  // Runs the quit hooks once (on quit or shutdown).
  void notifyQuit();

 private:
  struct Hook {
    int id;
    Phase phase;
    std::function<void()> fn;
  };
  void runHooks(Phase phase);
  void tellListeners(AppEvent e);
  double frameDelta();

  World world_;
  std::unique_ptr<Platform> platform_;
  std::vector<Hook> hooks_;
  std::vector<std::pair<int, std::function<void(AppEvent)>>> appListeners_;
  int nextHookId_ = 1;
  int targetFps_ = 30;
  bool quit_ = false;
  bool paused_ = false;
  bool focused_ = true;
  bool quitNotified_ = false;
  using Clock = std::chrono::steady_clock;
  Clock::time_point lastStart_{};
  Clock::time_point deadline_{};
  bool clockStarted_ = false;
  Runtime* previous_ = nullptr;
};

}  // namespace engine
