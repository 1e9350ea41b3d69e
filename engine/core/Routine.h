/*
 * Suspends coroutines on typed waits and lets a scheduler resume them from the frame loop. Calling
 * a coroutine yields a Routine that owns a frame suspended before its first statement; start takes
 * that frame over, ties it to a RoutineState and runs it to its first wait. Each co_await goes
 * through await_transform, which records the wait in the state, and the resume passes read it back
 * to decide who continues.
 */
#pragma once
// Timed routines: C++20 coroutines owned by a component and resumed by the frame loop.
#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class RoutineScheduler;
class Routine;

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, While, EndOfFrame, Join };

struct RoutineState {
  std::coroutine_handle<> handle;
  // Valid only while ownerLife is alive, so check that before following the pointer.
  Component* owner = nullptr;
  std::shared_ptr<Liveness> ownerLife;  // null for routines without an owner
  WaitKind wait = WaitKind::None;
  // Frame in which the wait began. Timed and condition waits need a later frame, so seconds(0)
  // still waits for the next one.
  uint64_t waitFrame = 0;
  // An end-of-frame wait begun in phase 8 holds until the next frame; one begun during Update of
  // frame 5 resumes at the end of frame 5.
  bool waitedAtEndOfFrame = false;
  // Absolute time on the scaled or unscaled clock: seconds(2) awaited at 10.0 stores 12.0.
  double target = 0;
  std::function<bool()> predicate;
  std::shared_ptr<RoutineState> joined;
  // Weak, as a shared pointer to itself would keep the state alive forever.
  std::weak_ptr<RoutineState> self;
  std::vector<std::weak_ptr<RoutineState>> waiters;  // routines joined on this one
  bool running = false;
  // A request only: a running coroutine cannot be destroyed under its own feet, so it ends once it
  // next suspends.
  bool stopped = false;
  bool done = false;
  bool isInvoke = false;
};

// Handle to a started routine; waiting on it joins the routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool valid() const { return state_ != nullptr; }
  // An empty handle counts as done, so joining it does not wait.
  bool done() const { return !state_ || state_->done; }
  bool running() const { return state_ && !state_->done; }
  const std::shared_ptr<RoutineState>& state() const { return state_; }
  bool operator==(const RoutineHandle& o) const { return state_ == o.state_; }

 private:
  std::shared_ptr<RoutineState> state_;
};

// What a routine can wait on.
struct NextFrameWait {};
struct SecondsWait {
  double seconds;
  bool realtime;
};
struct ConditionWait {
  std::function<bool()> predicate;
  bool whileTrue;
};
struct EndOfFrameWait {};

inline NextFrameWait nextFrame() { return {}; }
inline SecondsWait seconds(double s) { return {s, false}; }
inline SecondsWait realSeconds(double s) { return {s, true}; }
inline ConditionWait until(std::function<bool()> p) { return {std::move(p), false}; }
inline ConditionWait whileTrue(std::function<bool()> p) { return {std::move(p), true}; }
inline EndOfFrameWait endOfFrame() { return {}; }

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct WaitAwaiter {
    RoutineState* state;
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    // The body must not run before start has set state, because await_transform writes through it.
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Keeps the frame after the body ends, so the scheduler can still ask done() and then destroy
    // it.
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    WaitAwaiter await_transform(NextFrameWait);
    WaitAwaiter await_transform(SecondsWait w);
    WaitAwaiter await_transform(ConditionWait w);
    WaitAwaiter await_transform(EndOfFrameWait);
    WaitAwaiter await_transform(const RoutineHandle& h);
    WaitAwaiter await_transform(Routine&& child);
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = o.handle_;
      o.handle_ = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  // The caller takes over destroying the frame; the destructor here then does nothing.
  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Keeps every running routine in start order and resumes them in their frame phases.
class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait.
  RoutineHandle start(Component* owner, Routine routine);
  void stop(const std::shared_ptr<RoutineState>& s);

  // Frame phases: timed and frame waits, then end-of-frame waits.
  void resumeWaiting();
  void resumeEndOfFrame();

  size_t count() const;
  void stopAll();

  static RoutineScheduler* current();

 private:
  friend struct Routine::promise_type;
  void resume(const std::shared_ptr<RoutineState>& s);
  void finish(const std::shared_ptr<RoutineState>& s);
  bool ready(const RoutineState& s) const;
  static bool ownerLeaving(const RoutineState& s);
  void compact();

  std::vector<std::shared_ptr<RoutineState>> routines_;
  RoutineScheduler* previous_ = nullptr;
  // Above 0 while a pass walks routines_ by index; compact then erases nothing, so unvisited
  // entries do not shift.
  int passDepth_ = 0;
};

}  // namespace engine
