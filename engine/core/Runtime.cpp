/*
 * Runs the frame loop and passes application events on to the world and the listeners. Each frame
 * advances time first, then takes the phases in order; where the world has work in a phase, it
 * runs ahead of that phase's hooks. A paced platform measures real time between frames and sleeps
 * at the end, while an unpaced one takes a fixed step.
 */
#include "engine/core/Runtime.h"

#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
Runtime* gRuntime = nullptr;
}

Runtime::Runtime() : platform_(std::make_unique<Platform>()), previous_(gRuntime) {
  Time::reset();
  gRuntime = this;
}

Runtime::~Runtime() {
  // Quit callbacks run while the world still has its objects, and the previous runtime returns
  // only after the clear, so teardown code can still reach this one.
  notifyQuit();
  world_.clear();
  gRuntime = previous_;
}

// Needs a live Runtime; use currentOrNull where there may be none.
Runtime& Runtime::current() { return *gRuntime; }
Runtime* Runtime::currentOrNull() { return gRuntime; }

void Runtime::setPlatform(std::unique_ptr<Platform> platform) {
  platform_ = platform ? std::move(platform) : std::make_unique<Platform>();
  // The next paced frame takes the nominal step instead of measuring across the switch.
  clockStarted_ = false;
}

void Runtime::setTargetFrameRate(int fps) {
  if (fps <= 0) {
    Log::warning("target frame rate must be above 0; keeping " + std::to_string(targetFps_));
    return;
  }
  targetFps_ = fps;
}

int Runtime::addHook(Phase phase, std::function<void()> fn) {
  int id = nextHookId_++;
  hooks_.push_back({id, phase, std::move(fn)});
  return id;
}

void Runtime::removeHook(int id) {
  std::erase_if(hooks_, [&](const Hook& h) { return h.id == id; });
}

void Runtime::runHooks(Phase phase) {
  Time::setPhase(static_cast<int>(phase));
  // Copy: a hook may add or remove hooks.
  std::vector<std::function<void()>> fns;
  // A hook removed by an earlier one in this phase still runs this time; an added one waits for
  // the phase's next run.
  for (auto& h : hooks_)
    if (h.phase == phase) fns.push_back(h.fn);
  for (auto& f : fns) f();
}

double Runtime::frameDelta() {
  double step = 1.0 / targetFps_;
  if (!platform_->paced()) return step;
  auto now = Clock::now();
  if (!clockStarted_) {
    clockStarted_ = true;
    lastStart_ = now;
    deadline_ = now;
    return step;
  }
  double dt = std::chrono::duration<double>(now - lastStart_).count();
  lastStart_ = now;
  return dt > 0 ? dt : step;
}

void Runtime::frame() {
  Time::beginFrame(frameDelta());

  Time::setPhase(1);
  platform_->pumpEvents();
  runHooks(Phase::Events);

  Time::setPhase(2);
  world_.runStarts();
  runHooks(Phase::Start);

  Time::setPhase(3);
  world_.runUpdates();
  runHooks(Phase::Update);

  Time::setPhase(4);
  world_.routines().resumeWaiting();
  runHooks(Phase::Routines);

  runHooks(Phase::Tweens);

  Time::setPhase(6);
  world_.runLateUpdates();
  runHooks(Phase::LateUpdate);

  runHooks(Phase::Draw);
  platform_->present();

  // Set before the routines resume, because a new end-of-frame wait records the phase to tell that
  // it must hold until the next frame.
  Time::setPhase(8);
  world_.routines().resumeEndOfFrame();
  runHooks(Phase::EndOfFrame);

  Time::setPhase(9);
  world_.runDestroys();
  runHooks(Phase::Destroy);
  Time::setPhase(0);

  if (platform_->paced()) {
    // Pace to the target rate from a running deadline so rounding does not drift.
    auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFps_));
    deadline_ += period;
    auto now = Clock::now();
    // At 30 fps the period is about 33 ms: 20 ms late keeps the deadline and later frames catch
    // up, 50 ms late restarts it and avoids a burst of frames without sleep.
    if (deadline_ < now - period) deadline_ = now;  // fell far behind: start over
    if (deadline_ > now) std::this_thread::sleep_until(deadline_);
  }
}

// Quit is checked between frames, so the frame that requests it still completes.
void Runtime::run(uint64_t maxFrames) {
  uint64_t ran = 0;
  while (!quit_ && (maxFrames == 0 || ran < maxFrames)) {
    frame();
    ++ran;
  }
}

int Runtime::addAppListener(std::function<void(AppEvent)> fn) {
  int id = nextHookId_++;
  appListeners_.emplace_back(id, std::move(fn));
  return id;
}

void Runtime::removeAppListener(int id) {
  std::erase_if(appListeners_, [&](auto& p) { return p.first == id; });
}

void Runtime::tellListeners(AppEvent e) {
  auto copy = appListeners_;
  for (auto& [id, fn] : copy) fn(e);
}

void Runtime::notifyPause(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  world_.broadcastPause(paused);
  tellListeners(paused ? AppEvent::Pause : AppEvent::Resume);
}

void Runtime::notifyFocus(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  world_.broadcastFocus(focused);
  tellListeners(focused ? AppEvent::FocusGained : AppEvent::FocusLost);
}

void Runtime::notifyQuit() {
  if (quitNotified_) return;
  // Set before the callbacks, so a nested call or the later destructor does not repeat them.
  quitNotified_ = true;
  world_.broadcastQuit();
  tellListeners(AppEvent::Quit);
}

}  // namespace engine
